/*
 * Escape is accepted and dropped before QDialog can reject, and every close event is ignored, so
 * only the dialog's own buttons end it.
 */
#include "wizard/ButtonOnlyDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {}

void ButtonOnlyDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ButtonOnlyDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}
