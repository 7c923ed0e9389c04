#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFrame;
class QPushButton;
class QWidget;

// The pieces the information windows share: bevelled panels, the blue
// button strip along the bottom and its buttons.
namespace WindowParts {

// A panel with a lowered inner bevel, filled with a colour.
QFrame* loweredPanel(QWidget* parent, const QRect& geometry, const QColor& colour);

// The 28-pixel blue strip (or another height) that holds a window's buttons.
QWidget* buttonStrip(QWidget* parent, const QRect& geometry);

// A strip button: bold black caption, hand pointer.
QPushButton* stripButton(QWidget* parent, const QString& objectName, const QString& caption,
                         const QRect& geometry);

} // namespace WindowParts
