#pragma once

class QLabel;
class QWidget;

// Ties what a window shows to the caption beside it, so that a screen reader
// says what each control and each figure is.
namespace Captions {

// The caption names the control (a box, a list, a date, a grid) and becomes
// its buddy.
void names(QLabel* caption, QWidget* control);

// A label that shows a figure is read as its caption followed by the figure,
// whatever the figure becomes later.
void readWith(QLabel* caption, QLabel* value);

} // namespace Captions
