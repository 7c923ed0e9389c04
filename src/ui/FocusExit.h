#pragma once

class QEvent;

// Whether an event is the keyboard focus leaving a box for another control of
// the program (not a switch to another application or a popup).
bool isFocusExit(const QEvent* event);
