#pragma once

#include <Qt>
#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QWidget;

// Room for a translated text. The windows place their widgets where the
// English texts fit; a longer translation makes the widget grow instead of
// cutting its text off. A text that fits changes nothing, so the English
// windows stay exactly as they are.
namespace TextRoom {

// How many pixels the widget's text (a label's, a button's, a check box's or
// a radio button's) lacks in the width it has: 0 when it fits.
int shortfall(const QWidget* widget);

// Widens a widget whose text lacks room to its size hint. The `anchor` side
// stays where it is: Qt::AlignLeft grows it to the right, Qt::AlignRight to
// the left, Qt::AlignHCenter both ways. Returns the pixels it grew.
int widen(QWidget* widget, Qt::Alignment anchor = Qt::AlignLeft);

// Widens each widget of a row laid out left to right, moving the ones after
// it along by what it grew. Returns the pixels the row grew.
int widenRow(std::initializer_list<QWidget*> row);

// A label whose text lacks room on one line wraps it, growing in height
// about its middle line.
void wrap(QLabel* label);

// A label in a layout wraps its text when one line would be wider than
// `room`, and keeps it on one line otherwise, so that the layout gives it
// lines rather than cut it off.
void wrapBeyond(QLabel* label, int room);

// A block of text laid out in lines as written keeps them while they fit its
// width, now and whenever it is resized; a longer line wraps, and the block
// then scrolls if the wrapped text is taller than the block.
void fitBlock(QPlainTextEdit* block);

} // namespace TextRoom
