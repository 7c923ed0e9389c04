// The lender's method: the schedule's figures against worked examples, its
// dates, and a slow second model of the same rules over many loans.
#include "loan/lender/LenderSchedule.h"

#include "LenderReference.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Thin wrapper over the QDate constructor, which yields an invalid date for a day the month lacks
// (30 February, 31 April); the random test at 562–564 relies on that.
QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}

// 500,000 at 6% over 30 years, monthly, settled on 15 January 2025.
LenderSettings homeLoan() {
    // Money is in cents and the rate in thousandths of a percent: 50'000'000 is 500,000.00 and
    // 6'000 is 6%.
    LenderSettings s;
    s.amount = 50'000'000;
    s.rate = 6'000;
    s.years = 30;
    s.frequency = LenderFrequency::Monthly;
    s.settlement = day(2025, 1, 15);
    return s;
}

// 100,000 at 5% over 25 years, settled in a leap February.
LenderSettings leapLoan() {
    // Starts from homeLoan, so frequency, method, rounding and every other setting carry over;
    // only amount, rate, term and settlement differ.
    LenderSettings s = homeLoan();
    s.amount = 10'000'000;
    s.rate = 5'000;
    s.years = 25;
    s.settlement = day(2024, 2, 15);
    return s;
}

// Takes the settings by value, so the factory's result is never touched; the lambda edits the
// copy, which lets table rows build variants inline.
LenderSettings with(LenderSettings s, const std::function<void(LenderSettings&)>& change) {
    change(s);
    return s;
}

// Keeps the events' order; a year of 0 means every year, since no event falls in year 0.
std::vector<QDate> datesOf(const LenderResult& r, LenderEventKind kind, int year = 0) {
    std::vector<QDate> dates;
    for (const LenderEvent& e : r.events) {
        if (e.kind == kind && (year == 0 || e.date.year() == year)) {
            dates.push_back(e.date);
        }
    }
    return dates;
}

// Returns the first match as a pointer into r.events, valid only while r lives; nullptr when no
// event of that kind falls on the date.
const LenderEvent* eventOn(const LenderResult& r, QDate date, LenderEventKind kind) {
    for (const LenderEvent& e : r.events) {
        if (e.date == date && e.kind == kind) {
            return &e;
        }
    }
    return nullptr;
}

// warning defaults to an invalid QDate, so a row that gives no warning date expects the schedule
// to report none.
struct Outcome {
    const char* name;
    LenderSettings settings;
    std::optional<std::int64_t> repayment;
    QDate payoff;
    int repayments;
    std::int64_t totalInterest;
    QDate warning = QDate();
};

using F = LenderFrequency;
using M = RepaymentMethod;
using R = RepaymentRounding;

// Changes only how the home loan is paid, so each payment-method row differs from the monthly 6%
// row by these three settings alone.
LenderSettings paid(F frequency, M method, R rounding) {
    return with(homeLoan(), [=](LenderSettings& s) {
        s.frequency = frequency;
        s.method = method;
        s.rounding = rounding;
    });
}

TEST(LenderSchedule, WholeLoansComeOutToTheCent) {
    const Outcome cases[] = {
        {"monthly at 6%", homeLoan(), 299776, day(2055, 2, 15), 361, 57'998'431},
        {"offset of 50,000 and 500 a month",
         with(homeLoan(),
              [](LenderSettings& s) {
                  // Offset of 50,000.00 plus 500.00 paid into it each month; the repayment stays
                  // at 2,997.76 while payoff moves from 2055 to 2046.
                  s.offset = 5'000'000;
                  s.deposit = {50'000, F::Monthly};
              }),
         299776, day(2046, 7, 15), 258, 27'303'179},
        {"weekly deposits and an extra repayment",
         with(homeLoan(),
              [](LenderSettings& s) {
                  s.offset = 1'000'000;
                  s.deposit = {20'000, F::Weekly};
                  s.extra = 10'000;
              }),
         299776, day(2045, 12, 15), 251, 27'527'592},
        {"365 days from a leap February", leapLoan(), 58460, day(2049, 3, 15), 301, 7'545'173},
        {"actual days from a leap February",
         with(leapLoan(), [](LenderSettings& s) { s.dayCount = DayCount::Actual; }), 58460,
         day(2049, 2, 15), 300, 7'531'835},
        {"charged on the anniversary",
         with(homeLoan(), [](LenderSettings& s) { s.chargeDay = ChargeDay::Anniversary; }), 299776,
         day(2055, 2, 15), 361, 57'998'126},
        {"five years interest-only",
         with(homeLoan(), [](LenderSettings& s) { s.interestOnlyYears = 5; }), 323797,
         day(2054, 11, 15), 358, 61'262'557},
        {"a rise to 7% recalculated",
         with(homeLoan(),
              [](LenderSettings& s) {
                  s.rateChanges = {{day(2027, 1, 1), 7'000, RateChangeMode::Recalculate}};
              }),
         299776, day(2054, 11, 15), 358, 67'864'916},
        {"a rise to 7% kept",
         with(homeLoan(),
              [](LenderSettings& s) {
                  s.rateChanges = {{day(2027, 1, 1), 7'000, RateChangeMode::Keep}};
              }),
         299776, day(2069, 9, 15), 536, 110'673'394},
        {"a kept rise the repayment does not cover, then a fall",
         with(homeLoan(),
              [](LenderSettings& s) {
                  // Given out of date order: the expected figures hold only if the 2026 rise to 9%
                  // is applied before the 2028 fall, and the warning date is the first month-end
                  // charge after that rise.
                  s.rateChanges = {{day(2028, 1, 1), 5'000, RateChangeMode::Keep},
                                   {day(2026, 1, 1), 9'000, RateChangeMode::Keep}};
              }),
         299776, day(2053, 1, 15), 336, 50'579'288, day(2026, 1, 31)},
        {"a lump sum",
         with(homeLoan(),
              [](LenderSettings& s) {
                  s.lumpSums = {{day(2030, 6, 1), 10'000'000}};
              }),
         299776, day(2045, 12, 15), 251, 35'066'626},
        {"a lump sum that clears the loan",
         with(homeLoan(),
              [](LenderSettings& s) {
                  // Also out of date order; the 500,000.00 on 10 June 2031 is more than is then
                  // owed, so payoff falls on that day after 77 repayments.
                  s.lumpSums = {{day(2031, 6, 10), 50'000'000}, {day(2030, 6, 1), 10'000'000}};
              }),
         299776, day(2031, 6, 10), 77, 17'749'850},
        {"a lump sum that clears the loan while interest-only",
         with(homeLoan(),
              [](LenderSettings& s) {
                  // The lump on 3 March 2027 clears the loan inside the five interest-only years,
                  // so no principal repayment is ever worked out and the repayment is expected
                  // empty.
                  s.interestOnlyYears = 5;
                  s.lumpSums = {{day(2027, 3, 3), 60'000'000}};
              }),
         std::nullopt, day(2027, 3, 3), 26, 6'400'536},

        {"dollar up", paid(F::Monthly, M::SplitMonthly, R::DollarUp), 299800, day(2055, 2, 15), 361,
         57'982'821},
        {"nearest cent", paid(F::Monthly, M::SplitMonthly, R::NearestCent), 299775,
         day(2055, 2, 15), 361, 57'999'090},
        {"fortnightly split", paid(F::Fortnightly, M::SplitMonthly, R::CentUp), 149888,
         day(2049, 5, 5), 634, 45'018'483},
        {"fortnightly split to the dollar", paid(F::Fortnightly, M::SplitMonthly, R::DollarUp),
         149900, day(2049, 5, 5), 634, 45'008'921},
        {"fortnightly split of the nearest cent",
         paid(F::Fortnightly, M::SplitMonthly, R::NearestCent), 149888, day(2049, 5, 5), 634,
         45'018'483},
        {"fortnightly 12/26", paid(F::Fortnightly, M::Annualised, R::CentUp), 138358,
         day(2054, 9, 16), 774, 56'992'059},
        {"fortnightly 12/26 to the dollar", paid(F::Fortnightly, M::Annualised, R::DollarUp),
         138400, day(2054, 9, 2), 773, 56'934'918},
        {"fortnightly 12/26 to the cent", paid(F::Fortnightly, M::Annualised, R::NearestCent),
         138358, day(2054, 9, 16), 774, 56'992'059},
        {"true fortnightly", paid(F::Fortnightly, M::True, R::CentUp), 138292, day(2054, 9, 30),
         775, 57'082'100},
        {"true fortnightly to the dollar", paid(F::Fortnightly, M::True, R::DollarUp), 138300,
         day(2054, 9, 30), 775, 57'071'133},
        {"true fortnightly to the cent", paid(F::Fortnightly, M::True, R::NearestCent), 138292,
         day(2054, 9, 30), 775, 57'082'100},
        {"weekly split", paid(F::Weekly, M::SplitMonthly, R::CentUp), 74944, day(2049, 4, 28), 1267,
         44'895'472},
        {"weekly split to the dollar", paid(F::Weekly, M::SplitMonthly, R::DollarUp), 75000,
         day(2049, 4, 14), 1265, 44'806'662},
        {"weekly split of the nearest cent", paid(F::Weekly, M::SplitMonthly, R::NearestCent),
         74944, day(2049, 4, 28), 1267, 44'895'472},
        {"weekly 12/52", paid(F::Weekly, M::Annualised, R::CentUp), 69179, day(2054, 8, 26), 1545,
         56'822'715},
        {"weekly 12/52 to the dollar", paid(F::Weekly, M::Annualised, R::DollarUp), 69200,
         day(2054, 8, 12), 1543, 56'765'815},
        {"weekly 12/52 to the cent", paid(F::Weekly, M::Annualised, R::NearestCent), 69179,
         day(2054, 8, 26), 1545, 56'822'715},
        {"true weekly", paid(F::Weekly, M::True, R::CentUp), 69132, day(2054, 9, 16), 1548,
         56'950'471},
        {"true weekly to the dollar", paid(F::Weekly, M::True, R::DollarUp), 69200,
         day(2054, 8, 12), 1543, 56'765'815},
        {"true weekly to the cent", paid(F::Weekly, M::True, R::NearestCent), 69132,
         day(2054, 9, 16), 1548, 56'950'471},
    };
    // An ASSERT inside this loop returns from the whole test, so a failed status or balance check
    // skips every later row.
    for (const Outcome& c : cases) {
        // Tags each failure with the row's name, since all rows share one test.
        SCOPED_TRACE(c.name);
        const LenderResult r = computeLenderSchedule(c.settings);
        ASSERT_EQ(r.status, LenderStatus::Ok) << r.message.toStdString();
        EXPECT_EQ(r.repayment, c.repayment);
        EXPECT_EQ(r.payoffDate, c.payoff);
        EXPECT_EQ(r.repaymentCount, c.repayments);
        EXPECT_EQ(r.totalInterest, c.totalInterest);
        EXPECT_EQ(r.warningDate, c.warning);
        // The balance never goes below 0 and ends at 0 with a repayment.
        for (const LenderEvent& e : r.events) {
            // Stops at the first negative balance and prints its date.
            ASSERT_GE(e.balance, 0) << e.date.toString(Qt::ISODate).toStdString();
        }
        // Guards the back() calls below against an empty event list.
        ASSERT_FALSE(r.events.empty());
        EXPECT_EQ(r.events.back().kind, LenderEventKind::Repayment);
        EXPECT_EQ(r.events.back().balance, 0);
        // The last repayment's date must be the reported payoff date, not only the balance
        // reaching zero.
        EXPECT_EQ(r.events.back().date, c.payoff);
    }
}

TEST(LenderSchedule, TheFirstChargeSumsTheDaysBeforeRounding) {
    // A lender's help page: 14 days on 500,000 and 17 on 496,000 at 4% accrue
    // 767.123... + 924.054..., charged as 1,691.18 on 31 January.
    LenderSettings s = homeLoan();
    s.rate = 4'000;
    s.settlement = day(2025, 1, 1);
    s.firstRepayment = day(2025, 1, 15);
    // 161,292 cents of extra, so 4,000.00 leaves on 15 January; interest is only charged at month
    // end, so the balance after the extra is exactly 500,000 − 4,000 = 496,000.00.
    s.extra = 400'000 - 238'708; // makes the scheduled 2,387.08 up to 4,000
    const LenderResult r = computeLenderSchedule(s);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.repayment, 238'708);
    ASSERT_GE(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].kind, LenderEventKind::Repayment);
    EXPECT_EQ(r.events[1].kind, LenderEventKind::Extra);
    EXPECT_EQ(r.events[1].balance, 49'600'000);
    // The month-end charge covers 1 to 14 January at 500,000 and 15 to 31 January at 496,000;
    // rounding the sum 1,691.178 gives 169,118, whereas rounding each part (767.12 + 924.05) would
    // give 1,691.17.
    EXPECT_EQ(r.events[2].date, day(2025, 1, 31));
    EXPECT_EQ(r.events[2].kind, LenderEventKind::Interest);
    EXPECT_EQ(r.events[2].amount, 169'118);

    // 500,000 at 6%: 17 days to the end of January, the last repayment 790.71.
    const LenderResult home = computeLenderSchedule(homeLoan());
    ASSERT_TRUE(home.ok());
    // With no first repayment set, it defaults to one month after settlement.
    EXPECT_EQ(home.firstRepayment, day(2025, 2, 15));
    EXPECT_EQ(home.events.front().date, day(2025, 1, 31));
    // 15 to 31 January inclusive is 17 days: 500,000 × 6% × 17 / 365 = 1,397.26, added to the
    // balance since the first repayment comes later.
    EXPECT_EQ(home.events.front().amount, 139'726);
    EXPECT_EQ(home.events.front().balance, 50'139'726);
    EXPECT_EQ(home.events.back().amount, 79'071);

    // On the anniversary the first charge takes in the settlement day and the
    // day of the charge, after that day's repayment.
    const LenderResult anniversary = computeLenderSchedule(
        with(homeLoan(), [](LenderSettings& s) { s.chargeDay = ChargeDay::Anniversary; }));
    ASSERT_TRUE(anniversary.ok());
    // 15 January to 14 February is 31 days at 500,000 (2,547.95), then 15 February counts once at
    // 497,002.24 after that day's 2,997.76 repayment (81.70): 2,629.64.
    const LenderEvent* first = eventOn(anniversary, day(2025, 2, 15), LenderEventKind::Interest);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->amount, 262'964);
}

TEST(LenderSchedule, LeapYearsCountUnderActualDaysOnly) {
    const LenderSettings fixed = leapLoan();
    const LenderSettings actual =
        with(leapLoan(), [](LenderSettings& s) { s.dayCount = DayCount::Actual; });
    const LenderResult f = computeLenderSchedule(fixed);
    const LenderResult a = computeLenderSchedule(actual);
    // 15 days to 29 February 2024: 100,000 × 5% × 15 / 365 or / 366.
    const LenderEvent* f2024 = eventOn(f, day(2024, 2, 29), LenderEventKind::Interest);
    const LenderEvent* a2024 = eventOn(a, day(2024, 2, 29), LenderEventKind::Interest);
    ASSERT_TRUE(f2024 && a2024);
    // 15 to 29 February inclusive: 100,000 × 5% × 15 / 365 = 205.48 under the fixed count, / 366 =
    // 204.92 under actual days.
    EXPECT_EQ(f2024->amount, 20'548);
    EXPECT_EQ(a2024->amount, 20'492);
    // 2025 has 365 days either way: the same balance accrues the same interest.
    LenderSettings from2025 =
        with(fixed, [](LenderSettings& s) { s.settlement = day(2025, 2, 15); });
    const LenderResult f2025 = computeLenderSchedule(from2025);
    // from2025 is reused after the first computation, so the two runs differ only in day count.
    from2025.dayCount = DayCount::Actual;
    const LenderResult a2025 = computeLenderSchedule(from2025);
    ASSERT_TRUE(f2025.ok() && a2025.ok());
    // 100,000 × 5% × 14 / 365 = 191.78; 2025 has 365 days, so both counts agree.
    EXPECT_EQ(f2025.events.front().amount, 19'178); // 14 days to 28 February 2025
    EXPECT_EQ(a2025.events.front().amount, f2025.events.front().amount);
}

TEST(LenderSchedule, MonthlyDatesKeepTheirDayClampedToShortMonths) {
    // Each row checks that the day of the month is kept from the first repayment or settlement and
    // clamped only in shorter months, never drifting: an anniversary of 29 February charges on 28
    // February 2025 but on 29 March again.
    const struct {
        const char* name;
        QDate settlement;
        QDate first; // invalid: the default
        ChargeDay charge;
        LenderEventKind kind;
        int year;
        std::vector<QDate> dates; // the first dates of that kind in that year (all years: 0)
    } cases[] = {
        {"a first repayment on the 31st",
         day(2025, 1, 10),
         day(2025, 1, 31),
         ChargeDay::MonthEnd,
         LenderEventKind::Repayment,
         0,
         {day(2025, 1, 31), day(2025, 2, 28), day(2025, 3, 31), day(2025, 4, 30)}},
        {"a 31st in a leap February",
         day(2025, 1, 10),
         day(2025, 1, 31),
         ChargeDay::MonthEnd,
         LenderEventKind::Repayment,
         2028,
         {day(2028, 1, 31), day(2028, 2, 29), day(2028, 3, 31)}},
        {"settled on 29 February",
         day(2024, 2, 29),
         QDate(),
         ChargeDay::Anniversary,
         LenderEventKind::Repayment,
         0,
         {day(2024, 3, 29), day(2024, 4, 29)}},
        {"29 February settlement a year on",
         day(2024, 2, 29),
         QDate(),
         ChargeDay::Anniversary,
         LenderEventKind::Interest,
         2025,
         {day(2025, 1, 29), day(2025, 2, 28), day(2025, 3, 29)}},
        {"anniversaries of the 31st",
         day(2024, 1, 31),
         QDate(),
         ChargeDay::Anniversary,
         LenderEventKind::Interest,
         0,
         {day(2024, 2, 29), day(2024, 3, 31), day(2024, 4, 30), day(2024, 5, 31)}},
        {"month ends after settling on one",
         day(2024, 1, 31),
         QDate(),
         ChargeDay::MonthEnd,
         LenderEventKind::Interest,
         0,
         {day(2024, 2, 29), day(2024, 3, 31), day(2024, 4, 30)}},
        {"a repayment on the settlement day",
         day(2024, 1, 31),
         day(2024, 1, 31),
         ChargeDay::MonthEnd,
         LenderEventKind::Repayment,
         0,
         {day(2024, 1, 31), day(2024, 2, 29), day(2024, 3, 31)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LenderSettings s = leapLoan();
        s.settlement = c.settlement;
        s.firstRepayment = c.first;
        s.chargeDay = c.charge;
        const LenderResult r = computeLenderSchedule(s);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        const std::vector<QDate> all = datesOf(r, c.kind, c.year);
        // Checked first so the slice below cannot run past the end.
        ASSERT_GE(all.size(), c.dates.size());
        // Compares only the leading dates the row lists; the cast to long gives the iterator
        // offset a signed type.
        EXPECT_EQ(std::vector<QDate>(all.begin(), all.begin() + long(c.dates.size())), c.dates);
    }
}

TEST(LenderSchedule, WeeklyAndFortnightlyDatesAndDefaults) {
    // Each frequency is paired with its spacing in days.
    for (const auto& [frequency, step] : {std::pair{F::Weekly, 7}, std::pair{F::Fortnightly, 14}}) {
        LenderSettings s = homeLoan();
        s.frequency = frequency;
        s.deposit = {10'000, F::Monthly};
        const LenderResult r = computeLenderSchedule(s);
        ASSERT_TRUE(r.ok());
        // The default first repayment is one step after settlement, not one month.
        EXPECT_EQ(r.firstRepayment, day(2025, 1, 15).addDays(step));
        const std::vector<QDate> repayments = datesOf(r, LenderEventKind::Repayment);
        for (size_t k = 0; k + 1 < repayments.size(); ++k) {
            // ASSERT stops at the first gap that is not exactly one step.
            ASSERT_EQ(repayments[k].daysTo(repayments[k + 1]), step);
        }
        // A deposit of its own frequency counts from the first repayment date.
        const std::vector<QDate> deposits = datesOf(r, LenderEventKind::Deposit);
        ASSERT_GE(deposits.size(), 2u);
        // A monthly deposit on a weekly or fortnightly loan starts at the first repayment and then
        // steps by calendar month.
        EXPECT_EQ(deposits[0], r.firstRepayment);
        EXPECT_EQ(deposits[1], r.firstRepayment.addMonths(1));
    }
}

TEST(LenderSchedule, InterestOnlyRepaysTheChargesThenTurnsToPrincipal) {
    const LenderResult r =
        computeLenderSchedule(with(homeLoan(), [](LenderSettings& s) { s.interestOnlyYears = 5; }));
    ASSERT_TRUE(r.ok());
    // Each interest-only repayment is the interest charged since the last one.
    const LenderEvent* firstRepayment = eventOn(r, day(2025, 2, 15), LenderEventKind::Repayment);
    ASSERT_TRUE(firstRepayment);
    // The first interest-only repayment equals the 1,397.26 January charge, leaving the balance at
    // the 500,000.00 principal.
    EXPECT_EQ(firstRepayment->amount, 139'726);
    EXPECT_EQ(firstRepayment->balance, 50'000'000);
    // The period ends on the fifth anniversary: December's interest is still
    // owed, and the repayment is worked out on that balance over 300 months.
    const LenderEvent* lastCharge = eventOn(r, day(2029, 12, 31), LenderEventKind::Interest);
    ASSERT_TRUE(lastCharge);
    // The balance still holds December's charge unpaid, since the interest-only period ends before
    // the next repayment.
    EXPECT_EQ(lastCharge->balance, 50'255'363);
    // Only one repayment change: the one made when the interest-only period ends.
    ASSERT_EQ(r.repayments.size(), 1u);
    EXPECT_EQ(r.repayments[0].date, day(2030, 1, 15));
    EXPECT_EQ(r.repayments[0].reason, RepaymentReason::InterestOnlyEnd);
    const LenderEvent* firstPrincipal = eventOn(r, day(2030, 1, 15), LenderEventKind::Repayment);
    ASSERT_TRUE(firstPrincipal);
    EXPECT_EQ(firstPrincipal->amount, 323'797);
    // 50,255,363 − 323,797 = 49,931,566: no interest is charged between 31 December and 15 January
    // under month-end charging.
    EXPECT_EQ(firstPrincipal->balance, 49'931'566);
}

TEST(LenderSchedule, RateChangesRecalculateOrKeepTheRepayment) {
    const struct {
        const char* name;
        int interestOnly;
        LenderRateChange change;
        std::optional<std::int64_t> amount; // of the rate event
        std::vector<std::int64_t> repayments;
    } cases[] = {
        // 337 months left: 360 less the 23 anniversaries up to 1 January 2027.
        {"recalculated",
         0,
         {day(2027, 1, 1), 7'000, RateChangeMode::Recalculate},
         332'151,
         {299'776, 332'151}},
        {"kept", 0, {day(2027, 1, 1), 7'000, RateChangeMode::Keep}, 299'776, {299'776}},
        // Inside the interest-only period the new rate waits for its end.
        {"recalculated inside the interest-only period",
         5,
         {day(2027, 1, 1), 7'000, RateChangeMode::Recalculate},
         std::nullopt,
         {355'497}},
        {"kept on the day the interest-only period ends",
         5,
         {day(2030, 1, 15), 7'000, RateChangeMode::Keep},
         355'195,
         {355'195}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LenderSettings s = homeLoan();
        s.interestOnlyYears = c.interestOnly;
        s.rateChanges = {c.change};
        const LenderResult r = computeLenderSchedule(s);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        // The rate event sits on the change's own date, even when the new rate waits for the
        // interest-only period to end.
        const LenderEvent* e = eventOn(r, c.change.date, LenderEventKind::Rate);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->rate, 7'000);
        // The rate event's amount is the recalculated repayment, the kept one, or empty when the
        // change falls inside the interest-only period.
        EXPECT_EQ(e->amount, c.amount);
        std::vector<std::int64_t> repayments;
        for (const RepaymentChange& change : r.repayments) {
            repayments.push_back(change.repayment);
        }
        // r.repayments lists each repayment change, starting with the one first set; a kept change
        // adds none.
        EXPECT_EQ(repayments, c.repayments);
        // r.repayment is the first entry: the starting repayment, or the one set when
        // interest-only ends.
        EXPECT_EQ(r.repayment, c.repayments.front());
    }
}

TEST(LenderSchedule, LumpSumsNeverTakeTheBalanceBelowZero) {
    const LenderResult r = computeLenderSchedule(with(homeLoan(), [](LenderSettings& s) {
        // Two lumps on one day: the first is larger than the balance, the second arrives after it
        // is cleared.
        s.lumpSums = {{day(2031, 6, 10), 50'000'000}, {day(2031, 6, 10), 1'000}};
    }));
    ASSERT_TRUE(r.ok());
    const size_t n = r.events.size();
    ASSERT_GE(n, 3u);
    // Only what was owed is applied; the accrued interest is the last repayment.
    EXPECT_EQ(r.events[n - 3].kind, LenderEventKind::Lump);
    // The applied amount is cut to what was owed, so it is below the 500,000.00 asked for and the
    // balance lands on exactly 0.
    EXPECT_LT(*r.events[n - 3].amount, 50'000'000);
    EXPECT_EQ(r.events[n - 3].balance, 0);
    EXPECT_EQ(r.events[n - 2].kind, LenderEventKind::Interest);
    // The final repayment equals the interest charged on the payoff day, so it clears that charge
    // and nothing more.
    EXPECT_EQ(r.events[n - 1].amount, r.events[n - 2].amount);
    EXPECT_EQ(r.payoffDate, day(2031, 6, 10));
}

TEST(LenderSchedule, GivesUpWhenTheLoanIsNeverPaidOff) {
    const struct {
        const char* name;
        LenderSettings settings;
    } cases[] = {
        {"a kept rise to 20%",
         with(homeLoan(),
              [](LenderSettings& s) {
                  s.rateChanges = {{day(2026, 1, 1), 20'000, RateChangeMode::Keep}};
              })},
        {"repayments that start after 100 years",
         with(homeLoan(), [](LenderSettings& s) { s.firstRepayment = day(2125, 2, 1); })},
        {"at 100% kept from the start",
         with(homeLoan(),
              [](LenderSettings& s) {
                  s.amount = LenderLimits::kMaxAmount;
                  s.rateChanges = {{day(2025, 1, 16), 100'000, RateChangeMode::Keep}};
              })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LenderResult r = computeLenderSchedule(c.settings);
        EXPECT_EQ(r.status, LenderStatus::GaveUp);
        EXPECT_FALSE(r.message.isEmpty());
        // A schedule that gives up reports no events and an invalid payoff date, so callers cannot
        // mistake a partial schedule for a result.
        EXPECT_TRUE(r.events.empty());
        EXPECT_FALSE(r.payoffDate.isValid());
    }
    // Paid off on the last day it may be: 1,200 months after settlement.
    LenderSettings s = homeLoan();
    // 15 January 2125 is exactly 100 years after settlement; with no interest and an extra of the
    // largest amount, the first repayment clears the loan there, whereas 1 February 2125 above
    // gives up.
    s.firstRepayment = day(2125, 1, 15);
    s.rate = 0;
    s.extra = LenderLimits::kMaxAmount;
    const LenderResult last = computeLenderSchedule(s);
    ASSERT_TRUE(last.ok()) << last.message.toStdString();
    EXPECT_EQ(last.payoffDate, day(2125, 1, 15));
}

TEST(LenderSchedule, TheDescribedLoanStandsBeside) {
    const LenderResult r = computeLenderSchedule(homeLoan());
    ASSERT_TRUE(r.described);
    // The described loan pays 2,997.75, one cent under the schedule's 2,997.76, and its 360th
    // payment falls on 15 January 2055, a month before the schedule's payoff.
    EXPECT_EQ(r.described->payment, 299'775);
    EXPECT_EQ(r.described->paymentCount, 360);
    EXPECT_EQ(r.described->finalPaymentDate, day(2055, 1, 15));
    // 2,997.7527 (single precision) × 360 − 500,000, held in single precision.
    EXPECT_EQ(r.described->totalInterest, 57'919'094);
    LenderSettings fortnightly = homeLoan();
    fortnightly.frequency = F::Fortnightly;
    // Fortnightly over 30 years is 26 × 30 = 780 payments.
    EXPECT_EQ(computeLenderSchedule(fortnightly).described->paymentCount, 780);
}

// Loans of every kind, short and long, against the slow model.
TEST(LenderSchedule, AgreesWithASlowModelOfTheSameRules) {
    // A fixed seed draws the same 150 loans on every run, so a failing round can be replayed.
    std::mt19937 random(20250115);
    // Returns a value in [0, n) by taking the draw modulo n.
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    for (int round = 0; round < 150; ++round) {
        LenderSettings s;
        // From 1,000.00 to just under 901,000.00.
        s.amount = 1'000'00 + std::int64_t(random() % 90'000'000);
        // A quarter of the rounds draw 0, 0.125% or 0.25%, testing zero and tiny rates; the rest
        // draw 1% to 12.999%.
        s.rate = pick(4) == 0 ? pick(3) * 125 : 1'000 + pick(12'000);
        // Every tenth round may run to 30 years; the others run 1 to 6 years to keep the slow
        // model quick.
        s.years = 1 + pick(round % 10 == 0 ? 30 : 6);
        s.frequency = static_cast<F>(pick(3));
        s.method = static_cast<M>(pick(3));
        s.rounding = static_cast<R>(pick(3));
        s.dayCount = static_cast<DayCount>(pick(2));
        s.chargeDay = static_cast<ChargeDay>(pick(2));
        // The day is drawn up to 31 or up to 28; a day the month lacks gives an invalid date,
        // which 564 replaces with 29 February 2024.
        s.settlement = day(2023 + pick(3), 1 + pick(12), 1 + pick(31 - 3 * (pick(2))));
        if (!s.settlement.isValid()) {
            s.settlement = day(2024, 2, 29);
        }
        if (pick(3) == 0) {
            s.firstRepayment = s.settlement.addDays(pick(45));
        }
        // Interest-only is always shorter than the term and never over 10 years.
        s.interestOnlyYears = pick(3) == 0 ? std::min(pick(s.years), 10) : 0;
        for (int k = pick(3); k > 0; --k) {
            // Change dates fall within the term and rates run up to 14.999%; two changes may land
            // on one date, which the check at 593 accepts.
            s.rateChanges.push_back({s.settlement.addDays(1 + pick(365 * s.years)), pick(15'000),
                                     static_cast<RateChangeMode>(pick(2))});
        }
        if (pick(2) == 0) {
            s.offset = std::int64_t(random() % 2'000'000);
        }
        if (pick(2) == 0) {
            s.deposit = {std::int64_t(random() % 100'000), static_cast<F>(pick(3))};
        }
        if (pick(3) == 0) {
            s.extra = std::int64_t(random() % 50'000);
        }
        for (int k = pick(3); k > 0; --k) {
            s.lumpSums.push_back({s.settlement.addDays(1 + pick(365 * s.years)),
                                  std::int64_t(random() % (s.amount / 2 + 1)) + 1});
        }
        if (pick(4) == 0) {
            s.deposits.push_back(
                {s.settlement.addDays(pick(400)), std::int64_t(1 + random() % 500'000)});
        }
        // Tags failures with the round so one loan can be picked out.
        SCOPED_TRACE(round);
        const LenderResult engine = computeLenderSchedule(s);
        // Two rate changes on one date is the only refusal the drawn settings can cause, so any
        // other field fails the test.
        if (engine.status == LenderStatus::Invalid) {
            // Two changes drawn on one date.
            EXPECT_EQ(engine.issue.field, LenderField::RateChange);
            continue;
        }
        const ReferenceResult model = referenceSchedule(s);
        // Both models must agree on whether the loan is ever paid off before their figures are
        // compared.
        ASSERT_EQ(engine.status == LenderStatus::GaveUp, model.gaveUp);
        if (model.gaveUp) {
            continue;
        }
        EXPECT_EQ(engine.repayment, model.repayment);
        EXPECT_EQ(engine.payoffDate, model.payoffDate);
        EXPECT_EQ(engine.repaymentCount, model.repaymentCount);
        EXPECT_EQ(engine.totalInterest, model.totalInterest);
        EXPECT_EQ(engine.warningDate, model.warningDate);
        ASSERT_EQ(engine.events.size(), model.events.size());
        for (size_t k = 0; k < model.events.size(); ++k) {
            const LenderEvent& e = engine.events[k];
            // Copies the engine event into a ReferenceEvent so the defaulted == compares date,
            // kind, amount, balance and offset together; the rate is not compared.
            ASSERT_EQ((ReferenceEvent{e.date, e.kind, e.amount, e.balance, e.offset}),
                      model.events[k])
                << "event " << k << " on " << e.date.toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace
