#pragma once

class QWidget;

// Gives a widget that draws no focus mark of its own (a chart) the house's
// dark frame, `inset` pixels inside its edge, while the keyboard has brought
// the focus to it.
void markKeyboardFocus(QWidget* widget, int inset = 0);
