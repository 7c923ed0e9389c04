/*
 * Builds the text shown for a statement error, putting "Line N:" before the reason only when the
 * line is positive.
 */
#include "statement/StatementTypes.h"

#include <QCoreApplication>

QString StatementError::message() const {
    return line > 0
               ? QCoreApplication::translate("StatementTypes", "Line %1: %2").arg(line).arg(reason)
               : reason;
}
