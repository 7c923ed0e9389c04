// Whole runs of dawnpath-cli, each a new process, against a QtCore program
// that prints one line. Compare medians of one run only.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString kCli = QStringLiteral(DAWNPATH_CLI);
const QString kFloor = QStringLiteral(DAWNPATH_CLI_FLOOR);

void runEach(benchmark::State& state, const QString& program, const QStringList& args) {
    for (auto _ : state) {
        QProcess run;
        run.setStandardOutputFile(QProcess::nullDevice());
        run.start(program, args);
        if (!run.waitForFinished(-1) || run.exitCode() != 0) {
            state.SkipWithError("the command failed");
            return;
        }
    }
}

// A folder holding a saved budget of `rows` expense rows.
const QString& budgetDir(int rows) {
    static QTemporaryDir empty, large;
    QTemporaryDir& dir = rows == 0 ? empty : large;
    static bool written[2] = {false, false};
    bool& done = written[rows == 0 ? 0 : 1];
    if (!done) {
        QByteArray bytes = "H,Citizen,Ann,Monthly,2000,0,,,\r\n";
        for (int i = 0; i < rows; ++i) {
            bytes += "R,Expense,Row " + QByteArray::number(i) + ",Weekly,Food," +
                     QByteArray::number(i % 500) + ".25\r\n";
        }
        if (FILE* f =
                std::fopen(qPrintable(dir.filePath(QStringLiteral("FCDPbudget.dpd"))), "wb")) {
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f);
            std::fclose(f);
        }
        done = true;
    }
    static const QString emptyPath = empty.path(), largePath = large.path();
    return rows == 0 ? emptyPath : largePath;
}

QStringList loan(const char* payments) {
    return {
        QStringLiteral("--amount"),     QStringLiteral("200000"),    QStringLiteral("--rate"),
        QStringLiteral("0.104"),        QStringLiteral("--period"),  QString::fromLatin1(payments),
        QStringLiteral("--unit"),       QStringLiteral("payments"),  QStringLiteral("--frequency"),
        QStringLiteral("weekly"),       QStringLiteral("--payment"), QString(),
        QStringLiteral("--first-date"), QStringLiteral("2024-01-15")};
}

void BM_Floor(benchmark::State& state) {
    runEach(state, kFloor, {});
}

void BM_TotalsEmptyBudget(benchmark::State& state) {
    runEach(state, kCli, {QStringLiteral("totals"), QStringLiteral("--dir"), budgetDir(0)});
}

void BM_TotalsTenThousandRows(benchmark::State& state) {
    runEach(state, kCli, {QStringLiteral("totals"), QStringLiteral("--dir"), budgetDir(10000)});
}

void BM_ScheduleOnePayment(benchmark::State& state) {
    runEach(state, kCli, QStringList{QStringLiteral("schedule")} + loan("1"));
}

void BM_ScheduleHundredThousandPayments(benchmark::State& state) {
    runEach(state, kCli, QStringList{QStringLiteral("schedule")} + loan("100000"));
}

} // namespace

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_TotalsEmptyBudget)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_TotalsTenThousandRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_ScheduleOnePayment)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
BENCHMARK(BM_ScheduleHundredThousandPayments)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9);

BENCHMARK_MAIN();
