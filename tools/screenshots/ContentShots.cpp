/*
 * Drives a ShotWizard through its pages the way a user would: amounts are written into an entry
 * grid's model, then a mouse click on a cell opens a picker or triggers a recalculation, and
 * ShotContext saves the window. Each scenario builds its own wizard and gives up quietly when
 * start() fails. Grids are looked up by object name after a fixed number of next() calls, so the
 * scenarios depend on the page order.
 */
#include "ContentShots.h"

#include "ShotWizard.h"
#include "wizard/grids/EntryGrid.h"

#include <QTest>

namespace {

// Amounts as a user would type them, then a press on a cell, which recalculates.
void fillAmounts(EntryGrid* grid, const QStringList& amounts) {
    // Writes only column 2, through the model rather than an editor, and stops at whichever runs
    // out first, the list or the grid's rows; an empty string leaves that row's amount blank.
    for (int row = 0; row < amounts.size() && row < grid->model()->rowCount(); ++row) {
        grid->model()->setData(grid->model()->index(row, 2), amounts.at(row));
    }
}

// Scrolling first makes sure visualRect() describes an on-screen rectangle, so the click at its
// centre lands on the cell itself.
void press(EntryGrid* grid, int row, int column) {
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

} // namespace

namespace ContentShots {

void gridsWithPickers(ShotContext& context) {
    ShotWizard wizard(context);
    // When start() fails, no picture is taken and the wizard is simply discarded.
    if (!wizard.start(QStringLiteral("1850"))) {
        return;
    }
    wizard.window.setNameLine();
    wizard.next();
    EntryGrid* income = wizard.grid("gridincome");
    fillAmounts(income, {QStringLiteral("120"), QString(), QStringLiteral("45.50")});
    press(income, 2, 3);
    press(income, 0, 0); // both pickers of a grid are never open at once
    context.save(&wizard.window, QStringLiteral("grid-income-category-picker"));

    wizard.next();
    EntryGrid* expenses = wizard.grid("gridexpenses");
    fillAmounts(expenses, {QStringLiteral("1200"), QStringLiteral("85"), QStringLiteral("60")});
    press(expenses, 1, 3);
    context.save(&wizard.window, QStringLiteral("grid-expenses-frequency-picker"));

    wizard.next();
    // The second next() moves past a page whose grid this scenario leaves untouched.
    wizard.next();
    EntryGrid* longTerm = wizard.grid("gridlongterm");
    fillAmounts(longTerm, {QStringLiteral("24000"), QStringLiteral("1500")});
    press(longTerm, 1, 0);
    context.save(&wizard.window, QStringLiteral("grid-longterm-category-picker"));

    wizard.next();
    EntryGrid* savings = wizard.grid("gridsavings");
    fillAmounts(savings, {QStringLiteral("50")});
    press(savings, 0, 3);
    context.save(&wizard.window, QStringLiteral("grid-savings-frequency-picker"));
    wizard.window.hide();
}

void summaryWithCharts(ShotContext& context) {
    ShotWizard wizard(context);
    if (!wizard.start(QStringLiteral("1850"))) {
        return;
    }
    wizard.window.setNameLine();
    wizard.next();
    wizard.next();
    EntryGrid* expenses = wizard.grid("gridexpenses");
    QStringList amounts;
    for (int row = 0; row < expenses->model()->rowCount(); ++row) {
        // Every third row is left blank and the others get 15 plus (row times 37) mod 160, giving
        // 15 to 174: for example row 0 gets 15, row 1 gets 52, row 2 stays blank and row 4 gets
        // 163.
        amounts.append(row % 3 == 2 ? QString() : QString::number(15 + (row * 37) % 160));
    }
    fillAmounts(expenses, amounts);
    press(expenses, 0, 1);
    wizard.next();
    wizard.next();
    fillAmounts(wizard.grid("gridlongterm"), {QStringLiteral("24000"), QStringLiteral("1500")});
    wizard.next();
    fillAmounts(wizard.grid("gridsavings"), {QStringLiteral("50"), QStringLiteral("20")});
    press(wizard.grid("gridsavings"), 0, 1);
    wizard.next(); // the Summary page, moved after Savings
    context.save(&wizard.window, QStringLiteral("summary-with-charts"));
    wizard.window.hide();
}

} // namespace ContentShots
