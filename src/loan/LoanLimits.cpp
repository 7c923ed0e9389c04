#include "loan/LoanLimits.h"

#include "common/RegionalSettings.h"
#include "loan/PaymentCalendar.h"

namespace LoanLimits {

QString tooLongMessage(const RegionalSettings& regional) {
    return QStringLiteral("The loan is too long: its last payment would fall after %1. "
                          "Enter a shorter loan period or a larger payment.")
        .arg(regional.shortDate(PaymentCalendar::latestDate()));
}

QString tooLargeMessage() {
    return QStringLiteral("The loan figures are too large to calculate.");
}

QString badFirstDateMessage() {
    return QStringLiteral("The first payment date is not a valid date.");
}

} // namespace LoanLimits
