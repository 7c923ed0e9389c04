#pragma once

#include "loan/lender/LenderSettings.h"

#include <cstdint>

// The repayment a lender schedules, in cents, exactly as rounded: the annuity
// M = B·i / (1 − (1 + i)^−n) is estimated in long double and, whenever the
// estimate lies too near a rounding boundary to tell its side, the side is
// settled by an exact comparison in whole numbers. So a repayment that is
// exactly 2997.75 is never rounded up to 2997.76 by a stray 1e-12, and one
// that is 2997.7500000001 always is.
namespace ScheduledRepayment {

// B·i / (1 − (1 + i)^−n) with i = rateNumerator / rateDenominator (B / n when
// the rate is 0), n at least 1, rounded as chosen.
std::int64_t annuity(std::int64_t balance, std::int64_t rateNumerator, std::int64_t rateDenominator,
                     std::int64_t periods, RepaymentRounding rounding);

// numerator / denominator (both positive) rounded as chosen.
std::int64_t roundQuotient(unsigned __int128 numerator, unsigned __int128 denominator,
                           RepaymentRounding rounding);

// The repayment per repayment period of `frequency` for a balance over
// `months` months at `rate` (thousandths of a per cent): monthly, or weekly
// and fortnightly by `method`.
std::int64_t forMonths(std::int64_t balance, std::int32_t rate, std::int64_t months,
                       LenderFrequency frequency, RepaymentMethod method,
                       RepaymentRounding rounding);

} // namespace ScheduledRepayment
