#include "loan/PeriodUnitChange.h"

#include "loan/LoanNumbers.h"

#include <cstdint>

PeriodText convertPeriodText(const QString& periodText, PeriodUnit from, PeriodUnit to,
                             int frequencyIndex) {
    PeriodText out;
    out.text = periodText;
    if (periodText.isEmpty() || from == to) {
        return out;
    }
    const LoanNumbers::CountRead count = LoanNumbers::readCount(periodText);
    if (!count.ok) {
        out.ok = false;
        out.error = count.error;
        return out;
    }
    const std::int64_t perYear = LoanFrequency::paymentsPerYear(frequencyIndex);
    // 64 bits: a product beyond 32 bits is shown as it is and refused by the calculation.
    const std::int64_t converted =
        to == PeriodUnit::Payments ? std::int64_t(count.value) * perYear : count.value / perYear;
    out.text = QString::number(converted);
    return out;
}
