#include "common/MoneyDisplay.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"

#include <benchmark/benchmark.h>

static void MoneyDisplayP9(benchmark::State& state) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    long double v = 123456.78L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoneyDisplay::format(v, 9, regional));
        v += 0.01L;
    }
}
BENCHMARK(MoneyDisplayP9);

static void ParseMoneyText(benchmark::State& state) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const QString text = QStringLiteral(" 1234.56 ");
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText::parseMoney(text, regional));
    }
}
BENCHMARK(ParseMoneyText);

BENCHMARK_MAIN();
