#include "budget/BudgetFile.h"
#include "budget/Recalculation.h"
#include "common/RegionalSettings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 10,000 entry rows, 2,500 in each section, with short amount texts, all ten
// frequencies and 40 categories, as a large hand-kept budget would have.
void fillLargeBudget(BudgetSheet& sheet, BudgetDetails& details) {
    details = {QStringLiteral("Citizen"),
               QStringLiteral("Jo"),
               QStringLiteral("Fortnightly"),
               QStringLiteral("2450.60"),
               0,
               QStringLiteral("Sam"),
               QStringLiteral("Monthly"),
               QStringLiteral("3100")};
    const QStringList& frequencies = Frequency::allNames();
    int n = 0;
    for (const SectionId id : kSections) {
        BudgetSection& section = sheet.section(id);
        section.reset();
        for (int i = 0; i < 2500; ++i, ++n) {
            const QString howOften = id == SectionId::LongTerm
                                         ? QString::number(1 + n % 15)
                                         : frequencies.at(n % frequencies.size());
            section.place(Row{QStringLiteral("Category %1").arg(n % 40),
                              QStringLiteral("Entry number %1").arg(n),
                              QString::number(5 + (n * 37) % 2000) + QStringLiteral(".") +
                                  QString::number(10 + n % 90),
                              howOften});
        }
    }
}

void RecalculateTenThousandRows(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    BudgetSheet sheet;
    BudgetDetails details;
    fillLargeBudget(sheet, details);
    for (auto _ : state) {
        const RecalcResult result = recalculate(sheet, details, regional);
        if (result.status != RecalcStatus::Complete) {
            state.SkipWithError("the budget did not total");
            break;
        }
        benchmark::DoNotOptimize(result.totals.savings);
    }
}
BENCHMARK(RecalculateTenThousandRows)->Unit(benchmark::kMillisecond);

void WriteAndReadTenThousandRows(benchmark::State& state) {
    BudgetSheet sheet;
    BudgetDetails details;
    fillLargeBudget(sheet, details);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FCDPbudget.dpd"));
    for (auto _ : state) {
        BudgetSheet read;
        BudgetDetails readDetails;
        if (!writeBudgetFile(path, sheet, details).isEmpty() ||
            !readBudgetFile(path, read, readDetails).isEmpty()) {
            state.SkipWithError("the budget file could not be written or read");
            break;
        }
        benchmark::DoNotOptimize(read.section(SectionId::Savings).rowCount());
    }
}
BENCHMARK(WriteAndReadTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
