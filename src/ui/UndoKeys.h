#pragma once

#include <QKeySequence>
#include <QList>

class QLineEdit;

// The keys of a window's Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z and Ctrl+Y).
QList<QKeySequence> undoKeys();
QList<QKeySequence> redoKeys();

// The box keeps those keys for its own typing while it has some to take back
// or bring again; otherwise they reach the window's Undo and Redo.
void shareUndoKeys(QLineEdit* box);
