#include "loan/PeriodUnitChange.h"

#include "loan/LoanNumbers.h"

#include <cstdint>

PeriodText convertPeriodText(const QString& periodText, PeriodUnit from, PeriodUnit to,
                             int frequencyIndex) {
    if (periodText.isEmpty() || from == to) {
        return periodText;
    }
    const LoanNumbers::CountRead count = LoanNumbers::readCount(periodText);
    if (!count.ok) {
        return PeriodText::failure(count.error);
    }
    const std::int64_t perYear = LoanFrequency::paymentsPerYear(frequencyIndex);
    // 64 bits: a product beyond 32 bits is shown as it is and refused by the calculation.
    const std::int64_t converted =
        to == PeriodUnit::Payments ? std::int64_t(count.value) * perYear : count.value / perYear;
    return QString::number(converted);
}
