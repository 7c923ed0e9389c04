// A cell selection in a long grid: the selection itself, the recalculation of
// every row, both charts refilled and drawn.
#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/Recalculation.h"
#include "charts/PieChartView.h"
#include "common/RegionalSettings.h"
#include "wizard/grids/EntryGrid.h"
#include "wizard/summary/SummaryPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void fill(BudgetSection& section, int rows) {
    section.reset();
    for (int i = 0; i < rows; ++i) {
        section.place({QStringLiteral("Category %1").arg(i % 25), QStringLiteral("Entry %1").arg(i),
                       i % 4 == 3 ? QString() : QStringLiteral("%1.25").arg(10 + i % 90),
                       QStringLiteral("Weekly")});
    }
}

void CellSelectionWith2000Rows(benchmark::State& state) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    BudgetSheet sheet;
    fill(sheet.section(SectionId::Expense), 2000);
    fill(sheet.section(SectionId::Income), 10);
    BudgetDetails details;
    details.payFrequency = QStringLiteral("Weekly");
    details.payPerPeriod = QStringLiteral("1500");

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* grid = new EntryGrid(sheet.section(SectionId::Expense));
    grid->setFixedSize(620, 219);
    auto* income = new PieChartView(PieChartView::incomeLook(), regional);
    auto* summary = new SummaryPanel(regional);
    layout->addWidget(grid);
    layout->addWidget(income);
    layout->addWidget(summary);
    grid->setCategories({QStringLiteral("Category 1"), QStringLiteral("Category 2")});

    QObject::connect(grid, &EntryGrid::cellSelected, grid, [&] {
        const RecalcResult result = recalculate(sheet, details, regional);
        if (result.status != RecalcStatus::Complete) {
            return;
        }
        summary->showTotals(summaryLabels(result.shown, regional));
        income->setHeading(PieSlices::incomeHeading(PieSlices::IncomeView::Remaining));
        income->setSlices(PieSlices::incomeSlices(result.totals.totalIncome(),
                                                  result.totals.totalExpenses(),
                                                  PieSlices::IncomeView::Remaining));
        summary->chart()->setSlices(PieSlices::summarySlices(result.dissection));
    });
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not shown");
        return;
    }
    grid->scrollTo(grid->model()->index(1000, 0));
    QCoreApplication::processEvents();

    int turn = 0;
    for (auto _ : state) {
        // Alternate between a category cell and a frequency cell, so a picker moves each time.
        const QModelIndex cell = grid->model()->index(1000 + turn % 2, (turn % 2) * 3);
        // As if an amount had just been typed: every selection brings new figures.
        grid->model()->setData(grid->model()->index(1002, 2), QString::number(turn % 500 + 1));
        ++turn;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        // Chart layouts and scene changes arrive as events; then everything
        // on screen is painted at once, grid and both charts included.
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(CellSelectionWith2000Rows)->Unit(benchmark::kMillisecond);

} // namespace
