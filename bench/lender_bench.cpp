// The lender's method: whole schedules, day by day over 30 years. The aim is
// under 2 ms a schedule.
#include "loan/lender/LenderSchedule.h"
#include "loan/lender/ScheduledRepayment.h"

#include <benchmark/benchmark.h>

namespace {

// 500,000 at 6% over 30 years with an offset of 50,000, 500 paid into it
// every month, 200 extra with every repayment, two rate changes and a lump sum.
LenderSettings busyLoan(LenderFrequency frequency) {
    LenderSettings s;
    s.amount = 50'000'000;
    s.rate = 6'000;
    s.years = 30;
    s.frequency = frequency;
    s.method = RepaymentMethod::True;
    s.settlement = QDate(2025, 1, 15);
    s.dayCount = DayCount::Actual;
    s.offset = 5'000'000;
    s.deposit = {50'000, LenderFrequency::Monthly};
    s.extra = 20'000;
    s.rateChanges = {{QDate(2027, 3, 1), 6'750, RateChangeMode::Recalculate},
                     {QDate(2031, 9, 1), 5'250, RateChangeMode::Keep}};
    s.lumpSums = {{QDate(2033, 6, 30), 2'500'000}};
    return s;
}

void LenderScheduleMonthly(benchmark::State& state) {
    const LenderSettings s = busyLoan(LenderFrequency::Monthly);
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeLenderSchedule(s));
    }
}
BENCHMARK(LenderScheduleMonthly)->Unit(benchmark::kMicrosecond);

void LenderScheduleWeekly(benchmark::State& state) {
    const LenderSettings s = busyLoan(LenderFrequency::Weekly);
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeLenderSchedule(s));
    }
}
BENCHMARK(LenderScheduleWeekly)->Unit(benchmark::kMicrosecond);

// A plain 30-year loan with nothing added: the daily loop alone.
void LenderSchedulePlain(benchmark::State& state) {
    LenderSettings s;
    s.amount = 50'000'000;
    s.rate = 6'000;
    s.years = 30;
    s.settlement = QDate(2025, 1, 15);
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeLenderSchedule(s));
    }
}
BENCHMARK(LenderSchedulePlain)->Unit(benchmark::kMicrosecond);

// The slowest repayment: 2,600 true weekly repayments on the largest balance,
// where long double cannot tell the cent and the exact comparison settles it.
void ScheduledRepaymentExactComparison(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScheduledRepayment::annuity(
            LenderLimits::kMaxBalance, 6'000, 5'200'000, 2'600, RepaymentRounding::CentUp));
    }
}
BENCHMARK(ScheduledRepaymentExactComparison)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
