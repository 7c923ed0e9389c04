#include "loanui/StatementChargeRows.h"

#include "common/RegionalSettings.h"
#include "statement/ReplayTexts.h"

namespace StatementChargeRows {

QStringList headings() {
    return {
        QStringLiteral("Date"),      QStringLiteral("From"),         QStringLiteral("Days"),
        QStringLiteral("Charged"),   QStringLiteral("Computed"),     QStringLiteral("Difference"),
        QStringLiteral("No Offset"), QStringLiteral("Implied Rate"), QStringLiteral("Looks Like")};
}

QStringList cells(const ReplayCharge& charge, std::int64_t tolerance,
                  const RegionalSettings& regional) {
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
