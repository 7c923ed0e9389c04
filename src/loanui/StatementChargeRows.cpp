/*
 * Turns replay charges into the texts shown in the statement check grid and its printed report.
 * The headings and each charge's cells follow the order of the Column enum, so entry c of either
 * list belongs to column c. Dates and amounts are formatted with the given regional settings.
 */
#include "loanui/StatementChargeRows.h"

#include "common/RegionalSettings.h"
#include "statement/ReplayTexts.h"

#include <QCoreApplication>

namespace StatementChargeRows {

QStringList headings() {
    return {QCoreApplication::translate("StatementChargeRows", "Date"),
            QCoreApplication::translate("StatementChargeRows", "From"),
            QCoreApplication::translate("StatementChargeRows", "Days"),
            QCoreApplication::translate("StatementChargeRows", "Charged"),
            QCoreApplication::translate("StatementChargeRows", "Computed"),
            QCoreApplication::translate("StatementChargeRows", "Difference"),
            QCoreApplication::translate("StatementChargeRows", "No Offset"),
            QCoreApplication::translate("StatementChargeRows", "Implied Rate"),
            QCoreApplication::translate("StatementChargeRows", "Looks Like")};
}

QStringList cells(const ReplayCharge& charge, std::int64_t tolerance,
                  const RegionalSettings& regional) {
    // The order must follow the Column enum, because models index these cells by column. A charge
    // with no implied rate gets an empty cell. The tolerance only shapes the note text.
    return {regional.shortDate(charge.date),
            regional.shortDate(charge.from),
            QString::number(charge.days),
            ReplayTexts::money(charge.charged, regional),
            ReplayTexts::money(charge.computed, regional),
            ReplayTexts::money(charge.difference(), regional),
            ReplayTexts::money(charge.withoutOffset, regional),
            charge.impliedRate ? ReplayTexts::impliedRate(*charge.impliedRate, regional)
                               : QString(),
            ReplayTexts::note(charge, tolerance, regional)};
}

} // namespace StatementChargeRows
