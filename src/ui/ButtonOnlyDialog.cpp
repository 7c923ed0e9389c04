/*
 * Ignores the window manager's close; the base class already ignores the cancel key.
 */
#include "ui/ButtonOnlyDialog.h"

#include <QCloseEvent>

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent, Qt::WindowFlags flags)
    : EscapeProofDialog(parent, flags) {}

void ButtonOnlyDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}
