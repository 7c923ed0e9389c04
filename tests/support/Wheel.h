#pragma once

#include <QPoint>

class QWidget;

// Turns the mouse wheel over a point of a window as the window system would:
// the turn goes to the widget under the pointer (or to an open list) and,
// when that widget does not take it, on to the widgets beneath. One notch is
// 120; negative turns scroll down.
void turnWheel(QWidget* window, QPoint pos, int delta = -120);
