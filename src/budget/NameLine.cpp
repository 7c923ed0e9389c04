#include "budget/NameLine.h"

QString nameLine(const QString& firstName, const QString& partnerFirstName) {
    QString line = QStringLiteral("For: ") + firstName;
    if (!partnerFirstName.isEmpty()) {
        line += QStringLiteral(" and ") + partnerFirstName;
    }
    return line;
}
