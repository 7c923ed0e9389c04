#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

// The pieces the information windows share: bevelled panels and the blue
// button strip along the bottom (its buttons: ui/StripButton).
namespace WindowParts {

// A panel with a lowered inner bevel, filled with a colour.
QFrame* loweredPanel(QWidget* parent, const QRect& geometry, const QColor& colour);

// The 28-pixel blue strip (or another height) that holds a window's buttons.
QWidget* buttonStrip(QWidget* parent, const QRect& geometry);

} // namespace WindowParts
