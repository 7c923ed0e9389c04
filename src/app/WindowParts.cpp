/*
 * Factory functions for widgets with a fixed geometry and house colours. Each new widget is owned
 * by the parent it is given.
 */
#include "app/WindowParts.h"

#include "wizard/HouseStyle.h"

#include <QFrame>
#include <QPushButton>

namespace WindowParts {

QFrame* loweredPanel(QWidget* parent, const QRect& geometry, const QColor& colour) {
    auto* panel = new QFrame(parent);
    // Panel with Sunken draws the lowered bevel, here one pixel wide.
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    HouseStyle::setBackground(panel, colour);
    return panel;
}

QWidget* buttonStrip(QWidget* parent, const QRect& geometry) {
    auto* strip = new QWidget(parent);
    strip->setGeometry(geometry);
    HouseStyle::setBackground(strip, HouseStyle::buttonStrip);
    return strip;
}

QPushButton* stripButton(QWidget* parent, const QString& objectName, const QString& caption,
                         const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(HouseStyle::sansSerif());
    button->setCursor(Qt::PointingHandCursor);
    // Not auto-default, so a strip button does not become the dialog's Enter default just because
    // it has focus.
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    HouseStyle::setTextColour(button, Qt::black);
    // The house style marks the focused button itself, for keyboard users.
    HouseStyle::frameKeyboardFocus(button);
    return button;
}

} // namespace WindowParts
