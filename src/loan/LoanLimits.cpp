/*
 * Builds the translated messages for loans the program refuses to run. The too-long message names
 * the latest date PaymentCalendar gives, in the user's short date form. The other two are fixed
 * sentences.
 */
#include "loan/LoanLimits.h"

#include "common/RegionalSettings.h"
#include "loan/PaymentCalendar.h"

#include <QCoreApplication>

namespace LoanLimits {

QString tooLongMessage(const RegionalSettings& regional) {
    return QCoreApplication::translate(
               "LoanLimits", "The loan is too long: its last payment would fall after %1. "
                             "Enter a shorter loan period or a larger payment.")
        .arg(regional.shortDate(PaymentCalendar::latestDate()));
}

QString tooLargeMessage() {
    return QCoreApplication::translate("LoanLimits",
                                       "The loan figures are too large to calculate.");
}

QString badFirstDateMessage() {
    return QCoreApplication::translate("LoanLimits", "The first payment date is not a valid date.");
}

} // namespace LoanLimits
