#include "loan/lender/DailyAccrual.h"

namespace {

// 100 (per cent) × 1,000 (thousandths) × 365 × 366.
constexpr unsigned __int128 kAccrualDenominator = 100'000ULL * 365 * 366;

} // namespace

void DailyAccrual::addDay(std::int64_t owing, std::int32_t rate, int daysInYear) {
    if (owing <= 0 || rate <= 0) {
        return;
    }
    // Over 365 × 366, a day of a 365-day year weighs 366 and one of a 366-day year 365.
    const unsigned weight = daysInYear == 366 ? 365 : 366;
    m_numerator += static_cast<unsigned __int128>(owing) * static_cast<unsigned>(rate) * weight;
}

std::int64_t DailyAccrual::charge() {
    const unsigned __int128 cents =
        (2 * m_numerator + kAccrualDenominator) / (2 * kAccrualDenominator);
    m_numerator = 0;
    return static_cast<std::int64_t>(cents);
}
