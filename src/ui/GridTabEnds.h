#pragma once

class QAbstractItemView;

// Tab moves from cell to cell of a grid and, from its last cell, on to the
// next control; Shift+Tab from its first cell goes back to the control
// before. Qt's tables would start again at the other end, and the keyboard
// could never leave them.
void letTabLeaveAtTheEnds(QAbstractItemView* grid);
