#include "budget/BudgetFile.h"
#include "budget/Recalculation.h"
#include "budget/RecoveryCopy.h"
#include "common/RegionalSettings.h"
#include "common/TextFile.h"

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

// A budget of 500 rows, 125 in each section, as the large one has them.
void fillFiveHundredRows(BudgetSheet& sheet, BudgetDetails& details) {
    fillLargeBudget(sheet, details);
    for (const SectionId id : kSections) {
        BudgetSection& section = sheet.section(id);
        const QList<Row> rows = section.rows().mid(0, 125);
        section.reset();
        for (const Row& row : rows) {
            section.place(row);
        }
    }
}

// What the wizard's timer does on the window's thread a moment after the
// user stops typing: the recovery copy of a budget of 500 rows, made.
void MakeRecoveryCopyFiveHundredRows(benchmark::State& state) {
    BudgetSheet sheet;
    BudgetDetails details;
    fillFiveHundredRows(sheet, details);
    for (auto _ : state) {
        const RecoveryCopy::Bytes copy = RecoveryCopy::bytes(sheet, details);
        benchmark::DoNotOptimize(copy.bytes.size());
    }
}
BENCHMARK(MakeRecoveryCopyFiveHundredRows)->Unit(benchmark::kMicrosecond);

// The whole of it, as the closing does it when a save fails: made, and put
// in place atomically and flushed to the disk (which the wizard otherwise
// leaves to a thread of its own).
void WriteRecoveryCopyFiveHundredRows(benchmark::State& state) {
    BudgetSheet sheet;
    BudgetDetails details;
    fillFiveHundredRows(sheet, details);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FCDPbudget.dpd.recovery"));
    for (auto _ : state) {
        const RecoveryCopy::Bytes copy = RecoveryCopy::bytes(sheet, details);
        if (!copy.error.isEmpty() || !TextFile::writeAtomically(path, copy.bytes).isEmpty()) {
            state.SkipWithError("the recovery copy could not be written");
            break;
        }
    }
}
BENCHMARK(WriteRecoveryCopyFiveHundredRows)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
