#include "common/RegionalSettings.h"
#include "loan/Schedule.h"
#include "loan/SolveLoan.h"

#include <benchmark/benchmark.h>

namespace {

const RegionalSettings& regional() {
    static const RegionalSettings settings = RegionalSettings::fromName(QStringLiteral("en_AU"));
    return settings;
}

LoanTerms solvedTerms(const char* period, int frequency) {
    LoanInputs in;
    in.amountText = QStringLiteral("200000");
    in.rateText = QStringLiteral("7.5");
    in.periodText = QString::fromLatin1(period);
    in.unit = PeriodUnit::Payments;
    in.frequencyIndex = frequency;
    in.firstPaymentDate = QDate(2024, 1, 15);
    return solveLoan(in, LoanTerms(), regional())->loan.terms;
}

// What a window shows at once: the first screen of rows, every column.
void formatFirstScreen(const Schedule& schedule) {
    for (int row = 0; row < 25 && row < schedule.rowCount(); ++row) {
        for (int column = 0; column < Schedule::ColumnCount; ++column) {
            benchmark::DoNotOptimize(schedule.cellText(row, column));
        }
    }
}

void ScheduleWithFeatures1300Weekly(benchmark::State& state) {
    const LoanTerms terms = solvedTerms("1300", 0);
    LoanFeatures features;
    features.offsetBalance = 20000;
    features.savingsDeposit = 200;
    features.extraPayment = 100;
    features.featuresInUse = true;
    features.depositInUse = true;
    const ScheduleRequest request = ScheduleRequest::withFeatures(
        terms, QDate(2024, 1, 15), terms.paymentsPerYear, terms.daysPerPeriod, features);
    for (auto _ : state) {
        const Schedule schedule(request, regional());
        formatFirstScreen(schedule);
    }
}
BENCHMARK(ScheduleWithFeatures1300Weekly)->Unit(benchmark::kMicrosecond);

void Schedule100000Payments(benchmark::State& state) {
    const LoanTerms terms = solvedTerms("100000", 0);
    const ScheduleRequest request = ScheduleRequest::fromTerms(terms, QDate(2024, 1, 15));
    for (auto _ : state) {
        const Schedule schedule(request, regional());
        formatFirstScreen(schedule);
    }
}
BENCHMARK(Schedule100000Payments)->Unit(benchmark::kMillisecond);

void SolveLoanWithRateTable(benchmark::State& state) {
    LoanInputs in;
    in.amountText = QStringLiteral("200000");
    in.rateText = QStringLiteral("7.5");
    in.periodText = QStringLiteral("25");
    in.firstPaymentDate = QDate(2024, 1, 15);
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveLoan(in, LoanTerms(), regional()));
    }
}
BENCHMARK(SolveLoanWithRateTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
