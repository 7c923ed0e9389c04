/*
 * Builds the shared window pieces: a sunken one-pixel panel and a plain strip, each owned by the
 * parent, placed at the given geometry and filled with its colour.
 */
#include "ui/WindowParts.h"

#include "ui/HouseStyle.h"

#include <QFrame>

namespace WindowParts {

QFrame* loweredPanel(QWidget* parent, const QRect& geometry, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    HouseStyle::setBackground(panel, colour);
    return panel;
}

QWidget* buttonStrip(QWidget* parent, const QRect& geometry) {
    auto* strip = new QWidget(parent);
    strip->setGeometry(geometry);
    HouseStyle::setBackground(strip, HouseStyle::kButtonStrip);
    return strip;
}

} // namespace WindowParts
