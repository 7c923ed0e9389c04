/*
 * Builds the chart titles' name line from translatable templates, using the two-name form only
 * when the partner's name is not empty.
 */
#include "budget/NameLine.h"

#include <QCoreApplication>

QString nameLine(const QString& firstName, const QString& partnerFirstName) {
    if (partnerFirstName.isEmpty()) {
        return QCoreApplication::translate("NameLine", "For: %1").arg(firstName);
    }
    return QCoreApplication::translate("NameLine", "For: %1 and %2")
        .arg(firstName, partnerFirstName);
}
