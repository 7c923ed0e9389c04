// The scheduled repayment: each rounding exact at its boundary, and each way
// of turning a monthly repayment into a weekly or fortnightly one.
#include "loan/lender/ScheduledRepayment.h"

#include "LenderReference.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using F = LenderFrequency;
using M = RepaymentMethod;
using R = RepaymentRounding;

TEST(ScheduledRepayment, RepaymentsThatFallOnABoundaryAreNotRoundedPastIt) {
    const struct {
        const char* name;
        std::int64_t balance;
        std::int32_t rate;
        std::int64_t months;
        std::int64_t centUp, dollarUp, nearest;
    } cases[] = {
        {"no interest, a third", 100'000, 0, 3, 33'334, 33'400, 33'333},
        {"no interest, whole", 120'000, 0, 12, 10'000, 10'000, 10'000},
        {"no interest, half a cent", 3, 0, 2, 2, 100, 2},
        // One month at 1%: 1,200 cents and one month's interest, exactly 1,201.
        {"one month, a whole cent", 1'200, 1'000, 1, 1'201, 1'300, 1'201},
        {"one month, half a cent", 600, 1'000, 1, 601, 700, 601},
        // Two months at 6%: 802.00 × (201/200)² × 200/401 is exactly 404.01.
        {"two months, a whole cent", 80'200, 6'000, 2, 40'401, 40'500, 40'401},
        {"two months, a whole dollar", 8'020'000, 6'000, 2, 4'040'100, 4'040'100, 4'040'100},
        // 401.00 over the same: 202.005, a half cent that goes up.
        {"two months, half a cent", 40'100, 6'000, 2, 20'201, 20'300, 20'201},
        // A cent more owed moves every rounding past the boundary.
        {"two months, just past a cent", 80'201, 6'000, 2, 40'402, 40'500, 40'402},
        {"no months counts as one", 123'456, 0, 0, 123'456, 123'500, 123'456},
        {"500,000 at 6% over 30 years", 50'000'000, 6'000, 360, 299'776, 299'800, 299'775},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScheduledRepayment::forMonths(c.balance, c.rate, c.months, F::Monthly,
                                                M::SplitMonthly, R::CentUp),
                  c.centUp);
        EXPECT_EQ(ScheduledRepayment::forMonths(c.balance, c.rate, c.months, F::Monthly,
                                                M::SplitMonthly, R::DollarUp),
                  c.dollarUp);
        EXPECT_EQ(ScheduledRepayment::forMonths(c.balance, c.rate, c.months, F::Monthly,
                                                M::SplitMonthly, R::NearestCent),
                  c.nearest);
    }
}

TEST(ScheduledRepayment, WeeklyAndFortnightlyFollowTheirMethod) {
    const struct {
        const char* name;
        F frequency;
        M method;
        R rounding;
        std::int64_t balance;
        std::int32_t rate;
        std::int64_t months;
        std::int64_t repayment;
    } cases[] = {
        // 100.01 a month: halves and quarters are rounded up to the cent.
        {"fortnightly half", F::Fortnightly, M::SplitMonthly, R::CentUp, 10'001, 0, 1, 5'001},
        {"weekly quarter", F::Weekly, M::SplitMonthly, R::CentUp, 10'001, 0, 1, 2'501},
        // 101.00 a month, a quarter 25.25, up to the dollar.
        {"weekly quarter to the dollar", F::Weekly, M::SplitMonthly, R::DollarUp, 10'001, 0, 1,
         2'600},
        // The nearest-cent monthly 100.00 is split and then rounded up.
        {"weekly quarter of the nearest", F::Weekly, M::SplitMonthly, R::NearestCent, 10'001, 0, 1,
         2'501},
        // 100.00 × 12 / 26 = 46.1538...
        {"12/26 up", F::Fortnightly, M::Annualised, R::CentUp, 10'000, 0, 1, 4'616},
        {"12/26 to the dollar", F::Fortnightly, M::Annualised, R::DollarUp, 10'000, 0, 1, 4'700},
        {"12/26 nearest", F::Fortnightly, M::Annualised, R::NearestCent, 10'000, 0, 1, 4'615},
        // The monthly repayment is taken to the nearest cent first: 100.005 →
        // 100.01, × 12/52 = 23.0792...
        {"12/52 of the nearest monthly", F::Weekly, M::Annualised, R::CentUp, 20'001, 0, 2, 2'308},
        // A true annuity over ceil(n × 26 / 12) and ceil(n × 52 / 12) repayments.
        {"true fortnightly over one month", F::Fortnightly, M::True, R::CentUp, 100'000, 0, 1,
         33'334},
        {"true weekly over one month", F::Weekly, M::True, R::CentUp, 100'000, 0, 1, 20'000},
        {"true fortnightly at 6%", F::Fortnightly, M::True, R::CentUp, 50'000'000, 6'000, 360,
         138'292},
        {"true weekly at 6%", F::Weekly, M::True, R::NearestCent, 50'000'000, 6'000, 360, 69'132},
        // The monthly method leaves a monthly loan alone.
        {"monthly ignores the method", F::Monthly, M::True, R::CentUp, 50'000'000, 6'000, 360,
         299'776},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScheduledRepayment::forMonths(c.balance, c.rate, c.months, c.frequency, c.method,
                                                c.rounding),
                  c.repayment);
    }
}

TEST(ScheduledRepayment, AgreesWithThePlainFormulaAwayFromBoundaries) {
    std::mt19937_64 random(7);
    for (int k = 0; k < 3000; ++k) {
        const std::int64_t balance = 1 + std::int64_t(random() % 10'000'000'000ULL);
        const auto rate = std::int32_t(random() % 100'001);
        const std::int64_t months = 1 + std::int64_t(random() % 600);
        const auto frequency = static_cast<F>(random() % 3);
        const auto method = static_cast<M>(random() % 3);
        const auto rounding = static_cast<R>(random() % 3);
        SCOPED_TRACE(testing::Message() << balance << " at " << rate << " over " << months);
        EXPECT_EQ(ScheduledRepayment::forMonths(balance, rate, months, frequency, method, rounding),
                  referenceRepayment(balance, rate, months, frequency, method, rounding));
    }
}

TEST(ScheduledRepayment, HugeBalancesAndLongTermsStayExact) {
    // The exact comparison settles these, where long double alone could not
    // tell a cent: 10^16 cents over 600 months, and 2,600 true weekly repayments.
    const std::int64_t big = LenderLimits::kMaxBalance;
    const std::int64_t monthly =
        ScheduledRepayment::forMonths(big, 5'000, 600, F::Monthly, M::SplitMonthly, R::CentUp);
    EXPECT_EQ(monthly, referenceRepayment(big, 5'000, 600, F::Monthly, M::SplitMonthly, R::CentUp));
    EXPECT_GT(ScheduledRepayment::forMonths(big, 100'000, 600, F::Weekly, M::True, R::CentUp), 0);
    // 80,200 × 10^k cents at 6% over two months is a whole number of cents.
    EXPECT_EQ(ScheduledRepayment::forMonths(802'000'000'000'000, 6'000, 2, F::Monthly,
                                            M::SplitMonthly, R::CentUp),
              404'010'000'000'000);
}

} // namespace
