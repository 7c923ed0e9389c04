#include "common/RegionalSettings.h"
#include "loan/Affordability.h"
#include "loan/AffordabilityTexts.h"
#include "loan/SolveLoan.h"

#include <benchmark/benchmark.h>

namespace {

// Everything the budget-and-loan window works out once the budget's totals
// are known: the figures, their sentences and the rate table's marks.
void AffordabilityEveryFigure(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    LoanInputs in;
    in.amountText = QStringLiteral("200000");
    in.rateText = QStringLiteral("7.5");
    in.periodText = QStringLiteral("25");
    in.firstPaymentDate = QDate(2024, 1, 15);
    const SolveOutcome solved = solveLoan(in, LoanTerms(), regional);
    const LoanTerms& terms = solved->loan.terms;
    // A budget a little short of the payment, so that the rate search runs its full course.
    const Money income = Money::fromTenThousandths(520000000);
    const Money expenses = Money::fromTenThousandths(350000000);
    for (auto _ : state) {
        const Affordability::Figures f =
            Affordability::assess(income, expenses, terms, {false, 3.0f});
        benchmark::DoNotOptimize(Affordability::carryText(f, regional));
        benchmark::DoNotOptimize(Affordability::borrowingText(f.borrowingAtRate, regional));
        benchmark::DoNotOptimize(Affordability::borrowingText(f.borrowingAtBufferedRate, regional));
        benchmark::DoNotOptimize(Affordability::toleranceText(f, regional));
        benchmark::DoNotOptimize(Affordability::uncoveredRows(solved->loan.rateTable, f));
    }
}
BENCHMARK(AffordabilityEveryFigure)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
