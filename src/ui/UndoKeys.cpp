/*
 * Lets a line edit keep Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y for its own typing while it has something
 * to undo or redo, and otherwise lets those keys reach the window's Undo and Redo. A filter owned
 * by the box answers the ShortcutOverride that comes before a shortcut fires. It then does the
 * box's undo or redo itself on the KeyPress that follows.
 */
#include "ui/UndoKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

enum class UndoKey { None, Undo, Redo };

// The key and its modifiers become one sequence. Undo keys are checked first, so Ctrl+Z is Undo,
// and Ctrl+Y or Ctrl+Shift+Z is Redo.
UndoKey undoKeyOf(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    if (undoKeys().contains(pressed)) {
        return UndoKey::Undo;
    }
    return redoKeys().contains(pressed) ? UndoKey::Redo : UndoKey::None;
}

class UndoKeySharing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool override = event->type() == QEvent::ShortcutOverride;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if ((!override && event->type() != QEvent::KeyPress) || !box) {
            return false;
        }
        const UndoKey key = undoKeyOf(static_cast<QKeyEvent*>(event));
        if (key == UndoKey::None) {
            return false;
        }
        // A read-only box never keeps the keys.
        const bool own = !box->isReadOnly() &&
                         (key == UndoKey::Undo ? box->isUndoAvailable() : box->isRedoAvailable());
        if (override) {
            // Accepted, the key comes to the box; left, the window's shortcut has it.
            event->setAccepted(own);
            return true;
        }
        // Done here for every one of the keys: not every platform gives a line
        // edit Ctrl+Y.
        if (own) {
            key == UndoKey::Undo ? box->undo() : box->redo();
        }
        return true;
    }
};

} // namespace

QList<QKeySequence> undoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> redoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

void shareUndoKeys(QLineEdit* box) {
    // The filter is parented to the box, so it is deleted with the box.
    box->installEventFilter(new UndoKeySharing(box));
}
