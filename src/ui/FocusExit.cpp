/*
 * Counts a focus-out as leaving the box unless the focus went to another window or a popup.
 */
#include "ui/FocusExit.h"

#include <QFocusEvent>

bool isFocusExit(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return false;
    }
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
