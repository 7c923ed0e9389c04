#pragma once

#include <QDate>
#include <cstdint>
#include <vector>

// A loan as a lender works it out: interest accrued every day on the day's
// closing balance less the offset, charged once a month, repayments rounded
// as the lender rounds them. Money is held in whole cents, rates in
// thousandths of a per cent (6.125% is 6125), so every figure is exact.

enum class LenderFrequency { Weekly, Fortnightly, Monthly };

// The days a year's interest is spread over.
enum class DayCount {
    Days365, // "365 days"
    Actual   // "actual: 366 in a leap year"
};

// When the accrued interest is added to the balance.
enum class ChargeDay {
    MonthEnd,   // "on the last day of each month"
    Anniversary // "on the loan's monthly anniversary"
};

enum class RepaymentRounding {
    CentUp,     // "up to the cent"
    DollarUp,   // "up to the dollar"
    NearestCent // "to the nearest cent", a half cent up
};

// How a weekly or fortnightly repayment follows from the monthly one.
enum class RepaymentMethod {
    SplitMonthly, // "monthly split": a quarter or a half of the monthly repayment
    Annualised,   // "monthly × 12/26 or 12/52"
    True          // "true weekly/fortnightly": an annuity of its own
};

enum class RateChangeMode {
    Recalculate, // "repayment recalculated"
    Keep         // "repayment kept"
};

struct LenderRateChange {
    QDate date;
    std::int32_t rate = 0; // thousandths of a per cent
    RateChangeMode mode = RateChangeMode::Recalculate;
};

struct DatedAmount {
    QDate date;
    std::int64_t cents = 0;
};

// Paid into the offset account on each date of its frequency, counted from
// the first repayment date.
struct RegularDeposit {
    std::int64_t cents = 0; // 0: none
    LenderFrequency frequency = LenderFrequency::Monthly;
};

struct LenderSettings {
    std::int64_t amount = 0; // cents
    std::int32_t rate = 0;   // thousandths of a per cent
    int years = 30;
    LenderFrequency frequency = LenderFrequency::Monthly;
    QDate settlement;
    QDate firstRepayment; // invalid: one period after settlement
    DayCount dayCount = DayCount::Days365;
    ChargeDay chargeDay = ChargeDay::MonthEnd;
    RepaymentRounding rounding = RepaymentRounding::CentUp;
    RepaymentMethod method = RepaymentMethod::SplitMonthly; // weekly and fortnightly only
    int interestOnlyYears = 0;
    std::vector<LenderRateChange> rateChanges;
    std::int64_t offset = 0; // the offset balance from the settlement date
    RegularDeposit deposit;
    std::vector<DatedAmount> deposits; // one-off deposits into the offset
    std::int64_t extra = 0;            // added to every principal and interest repayment
    std::vector<DatedAmount> lumpSums;
};

namespace LenderLimits {

constexpr std::int64_t kMaxAmount = 99'999'999'999'999; // 999,999,999,999.99
constexpr std::int32_t kMaxRate = 100'000;              // 100.000%
constexpr int kMinYears = 1;
constexpr int kMaxYears = 50;
constexpr int kMaxInterestOnlyYears = 10;
// Past this the schedule gives up: the loan is not paid off.
constexpr int kGiveUpMonths = 1200;
// Balances beyond these are no loan anyone repays; stopping there keeps every
// sum within 64 bits.
constexpr std::int64_t kMaxBalance = 10'000'000'000'000'000;
constexpr std::int64_t kMaxOffset = 1'000'000'000'000'000'000;
// The latest settlement whose give-up date is still a four-digit year.
QDate latestSettlement();

} // namespace LenderLimits
