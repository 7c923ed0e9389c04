#include "ui/EscapeProofDialog.h"

#include <QKeyEvent>

EscapeProofDialog::EscapeProofDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {}

void EscapeProofDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog takes the cancel key for reject(), which would close the window.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
