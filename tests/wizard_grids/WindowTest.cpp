// The grids, the Summary page and both pies inside the wizard window: every
// cell selection recalculates, an invalid amount keeps the figures shown, an
// error stops Next, and the charts follow the view buttons and the names.
#include "budget/Frequency.h"
#include "charts/PieChartView.h"
#include "support/WizardFixture.h"
#include "wizard/Tfrmmain.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/EntryGrid.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

class WindowTest : public WizardTest {
protected:
    void startWithBasicDetails() {
        startNewBudget();
        fillBasicDetails(); // Ann, 500 weekly: wages 26,000
    }
    void nextTimes(int times) {
        for (int i = 0; i < times; ++i) {
            pressNext();
        }
    }

    EntryGrid* grid(const char* name) const { return child<EntryGrid>(name); }
    PieChartView* chart(const char* name) const { return child<PieChartView>(name); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }

    static void click(EntryGrid* grid, int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
    }
    // Keys go where a user's keys go: to the widget with the focus.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Types into a cell and ends the typing with Return, which moves nothing.
    void typeInto(EntryGrid* grid, int row, int column, const QString& text) {
        click(grid, row, column);
        for (const QChar key : text) {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        }
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(grid->model()->index(row, column).data().toString(), text);
    }
    int shownCount(const QString& text) const {
        int count = 0;
        for (const RecordingMessages::Shown& box : messages.shown()) {
            count += box.text == text ? 1 : 0;
        }
        return count;
    }
};

TEST_F(WindowTest, SelectionsByMouseAndKeyboardRecalculate) {
    startWithBasicDetails();
    pressNext(); // Additional Income: Family allowance, Fortnightly
    EntryGrid* income = grid("gridincome");
    EXPECT_EQ(label("lbtotaladditional"), "$0.00");

    click(income, 0, 2);
    for (const char key : {'1', '0', '0'}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    press(Qt::Key_Down); // leaves the cell by keyboard: a selection
    EXPECT_EQ(label("lbtotaladditional"), "$2,600.00");
    EXPECT_EQ(label("lbtotalincome"), "$28,600.00");

    typeInto(income, 0, 2, "200");
    EXPECT_EQ(label("lbtotaladditional"), "$2,600.00"); // Return alone selects nothing
    click(income, 1, 1);
    EXPECT_EQ(label("lbtotaladditional"), "$5,200.00");
    EXPECT_EQ(chart("incomechart")->slices(),
              (QList<PieSlices::Slice>{{"Remaining", 31200, kGreen}}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WindowTest, InvalidAmountComesBackAtEverySelectionWhileTheFiguresStay) {
    startWithBasicDetails();
    nextTimes(2); // Regular Expenses: Groceries weekly, Rent monthly
    EntryGrid* expenses = grid("gridexpenses");
    typeInto(expenses, 0, 2, "150");
    click(expenses, 0, 1);
    ASSERT_EQ(label("lbtotalregulars"), "$7,800.00");
    const QList<PieSlices::Slice> incomeSlices = chart("incomechart")->slices();
    const QList<PieSlices::Slice> summarySlices = chart("summarychart")->slices();
    ASSERT_EQ(summarySlices.size(), 1);

    const QString invalid = QStringLiteral("One or more Expense entries have invalid amounts");
    typeInto(expenses, 1, 2, "1,250"); // a thousands separator is not money text
    click(expenses, 0, 3);
    click(expenses, 1, 0);
    QTest::keyClick(expenses, Qt::Key_Right);
    EXPECT_EQ(shownCount(invalid), 3); // two presses and a key
    EXPECT_EQ(messages.shown().last().kind, MessageKind::Plain);
    EXPECT_EQ(label("lbtotalregulars"), "$7,800.00");
    EXPECT_EQ(label("lbtotalexpenses"), "$7,800.00");
    EXPECT_EQ(chart("incomechart")->slices(), incomeSlices);
    EXPECT_EQ(chart("summarychart")->slices(), summarySlices);

    // Only a change of view recalculates: the view already chosen does nothing.
    clickButton("rbremaining");
    EXPECT_EQ(shownCount(invalid), 3);
    clickButton("rbcomparison");
    EXPECT_EQ(shownCount(invalid), 4);
    EXPECT_EQ(chart("incomechart")->slices(), incomeSlices);
    clickButton("rbremaining");
    EXPECT_EQ(shownCount(invalid), 5);

    typeInto(expenses, 1, 2, "1250");
    EXPECT_EQ(shownCount(invalid), 6); // the press into the cell still saw "1,250"
    click(expenses, 0, 0);
    EXPECT_EQ(shownCount(invalid), 6);
    EXPECT_EQ(label("lbtotalregulars"), "$22,800.00");
}

TEST_F(WindowTest, LifeSpanOfZeroStopsNextAndKeepsTheFigures) {
    startWithBasicDetails();
    nextTimes(4); // Long Term
    ASSERT_EQ(currentPage()->objectName(), "TabSheet5");
    EntryGrid* longTerm = grid("gridlongterm");
    typeInto(longTerm, 0, 3, "5");
    typeInto(longTerm, 0, 2, "1000");
    click(longTerm, 0, 1);
    ASSERT_EQ(label("lbtotallongterm"), "$200.00");
    typeInto(longTerm, 0, 3, "0");
    messages.clear();

    pressNext();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, MessageKind::Error);
    EXPECT_EQ(currentPage()->objectName(), "TabSheet5");
    EXPECT_EQ(label("lbtotallongterm"), "$200.00");
}

TEST_F(WindowTest, KeptBudgetShowsItsTotalsAndChartsFollowTheViewButtons) {
    startKeptBudget();
    // Ann's 2,000 monthly (restored as "Monthly") and Bob's 500 weekly.
    EXPECT_EQ(label("lbtotalwages"), "$50,000.00");
    EXPECT_EQ(label("lbtotalincome"), "$52,600.00");
    EXPECT_EQ(label("lbtotalexpenses"), "$26,800.00");

    PieChartView* income = chart("incomechart");
    EXPECT_EQ(income->titleLines(), (QStringList{"Income Remaining", "For: Ann and Bob", ""}));
    EXPECT_EQ(income->slices(),
              (QList<PieSlices::Slice>{{"Remaining", 25800, kGreen}, {"Expenses", 26800, kRed}}));
    EXPECT_EQ(income->legendTexts(), (QStringList{"25,800 Remaining", "26,800 Expenses"}));

    // Housing: rent and the car; Food: groceries and the holiday savings.
    PieChartView* summary = chart("summarychart");
    EXPECT_EQ(summary->titleLines(), (QStringList{"Expense Summary", "For: Ann and Bob", ""}));
    EXPECT_EQ(summary->legendTexts(), (QStringList{"18,400 Housing", "8,400 Food"}));

    clickButton("rbcomparison");
    EXPECT_EQ(income->titleLines().first(), "Income Vs Expenses");
    EXPECT_EQ(income->slices(),
              (QList<PieSlices::Slice>{{"Income", 52600, kGreen}, {"Expenses", 26800, kRed}}));
    clickButton("rbremaining");
    EXPECT_EQ(income->titleLines().first(), "Income Remaining");
    EXPECT_EQ(income->slices().first().label, "Remaining");
}

TEST_F(WindowTest, OverspendingTurnsTheIncomeSliceMaroon) {
    startWithBasicDetails();
    nextTimes(2);
    EntryGrid* expenses = grid("gridexpenses");
    typeInto(expenses, 1, 2, "3000"); // Rent monthly: 36,000 against 26,000
    click(expenses, 0, 0);
    EXPECT_EQ(chart("incomechart")->slices(),
              (QList<PieSlices::Slice>{{"Overspent", 10000, kMaroon}, {"Expenses", 36000, kRed}}));
    clickButton("rbcomparison");
    EXPECT_EQ(chart("incomechart")->slices(),
              (QList<PieSlices::Slice>{{"Income", 26000, kMaroon}, {"Expenses", 36000, kRed}}));
}

TEST_F(WindowTest, LongTermAndSavingsLinesAppearFromTheirPagesOn) {
    startWithBasicDetails();
    nextTimes(3); // Summary at position 3
    // Whether each line is shown on its page, whichever page is current.
    const auto lines = [this] {
        QList<bool> out;
        for (const char* name : {"lblongterm", "lbtotallongterm", "lbsavings", "lbtotalsavings"}) {
            out.append(!child<QLabel>(name)->isHidden());
        }
        return out;
    };
    EXPECT_EQ(lines(), (QList<bool>{false, false, false, false}));
    pressNext(); // Long Term
    EXPECT_EQ(lines(), (QList<bool>{true, true, false, false}));
    pressNext(); // Savings
    EXPECT_EQ(lines(), (QList<bool>{true, true, true, true}));
    clickButton("pbprevious");
    EXPECT_EQ(lines(), (QList<bool>{true, true, true, true}));
}

TEST_F(WindowTest, NameLineGoesIntoBothCharts) {
    startWithBasicDetails();
    leave("edfirst");
    EXPECT_EQ(chart("incomechart")->titleLines().at(1), "For: Ann");
    EXPECT_EQ(chart("summarychart")->titleLines().at(1), "For: Ann");
}

TEST_F(WindowTest, PickersOfferTheCatalogueAndStayAcrossPageChanges) {
    startWithBasicDetails();
    nextTimes(2);
    EntryGrid* expenses = grid("gridexpenses");
    click(expenses, 1, 0); // Housing
    CellPicker* category = child<CellPicker>("expensecategory");
    ASSERT_TRUE(category->isVisible());
    EXPECT_EQ(category->currentText(), "Housing");
    EXPECT_EQ(category->count(), 2); // Food and Housing for a personal budget
    category->setFocus();
    QTest::keyClick(category, Qt::Key_Home);
    EXPECT_EQ(wizard->sheet().section(SectionId::Expense).cell(1, 0), "Food");

    clickButton("pbprevious");
    pressNext();
    EXPECT_TRUE(category->isVisible());

    nextTimes(3); // Savings: only the pay frequencies
    click(grid("gridsavings"), 0, 3);
    CellPicker* frequency = child<CellPicker>("savingsfrequency");
    ASSERT_TRUE(frequency->isVisible());
    QStringList items;
    for (int i = 0; i < frequency->count(); ++i) {
        items.append(frequency->itemText(i));
    }
    EXPECT_EQ(items, Frequency::payNames());
    EXPECT_EQ(frequency->currentText(), "Weekly"); // the main earner's pay frequency
}

} // namespace

// The Summary showed the totals of the last cell selection: an amount typed
// and then the Summary tab clicked was missing until another cell was chosen.
TEST_F(WindowTest, TheSummaryShowsWhatWasTypedTheMomentItIsShown) {
    startWithBasicDetails();
    nextTimes(3); // the Summary tab is shown from now on
    child<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EntryGrid* expenses = grid("gridexpenses");
    click(expenses, 1, 2); // Rent, Monthly
    for (const char key : {'1', '0', '0', '0'}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    ASSERT_EQ(label("lbtotalregulars"), "$0.00");
    child<QTabWidget>("PageControl1")->setCurrentIndex(3); // the Summary tab
    EXPECT_EQ(currentPage()->objectName(), "TabSheet4");
    EXPECT_EQ(expenses->model()->index(1, 2).data().toString(), "1000");
    EXPECT_EQ(label("lbtotalregulars"), "$12,000.00");
    EXPECT_TRUE(messages.shown().isEmpty());

    // Next onto the Summary says an invalid amount once, not twice.
    child<QTabWidget>("PageControl1")->setCurrentIndex(2);
    typeInto(expenses, 0, 2, "1,5");
    pressNext();
    EXPECT_EQ(currentPage()->objectName(), "TabSheet4");
    EXPECT_EQ(shownCount("One or more Expense entries have invalid amounts"), 1);
}

// Typing an Amount Required and Tab to its Life Span gave "'' is not a valid
// integer value" at once and at every selection, naming neither row nor field.
TEST_F(WindowTest, ALongTermRowIsToldOfOnlyOnceItIsLeftAndByName) {
    startWithBasicDetails();
    nextTimes(4); // Long Term: Car, Housing, 5 years
    EntryGrid* longTerm = grid("gridlongterm");
    click(longTerm, 0, 3);
    press(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(longTerm->model()->index(0, 3).data().toString(), "");
    click(longTerm, 0, 2);
    for (const char key : {'6', '0', '0', '0'}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    press(Qt::Key_Tab); // on to its Life Span: the row is still being filled in
    EXPECT_EQ(longTerm->currentIndex().column(), 3);
    EXPECT_TRUE(messages.shown().isEmpty());
    pressNext(); // the row is left
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().last().kind, MessageKind::Error);
    EXPECT_EQ(messages.shown().last().text, "The Long Term entry 'Car' has no Life Span (Yrs)");
    EXPECT_EQ(currentPage()->objectName(), "TabSheet5");

    typeInto(longTerm, 0, 3, "4");
    pressNext();
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(label("lbtotallongterm"), "$1,500.00");
}

TEST_F(WindowTest, TheSummarySaysHowManyEntriesAreNotCounted) {
    startWithBasicDetails();
    nextTimes(2);
    EntryGrid* expenses = grid("gridexpenses");
    QLabel* notCounted = child<QLabel>("lbnotcounted");
    typeInto(expenses, 0, 2, "150");
    typeInto(expenses, 0, 3, "Fortnight"); // no choice, kept as typed
    typeInto(expenses, 1, 2, "900");
    click(expenses, 1, 1);
    EXPECT_EQ(label("lbtotalregulars"), "$10,800.00");
    EXPECT_FALSE(notCounted->isHidden());
    EXPECT_EQ(notCounted->text(), "1 entry is not counted");
    EXPECT_FALSE(notCounted->toolTip().isEmpty());

    click(expenses, 0, 3);
    QTest::keyClicks(QApplication::focusWidget(), "fortnightly"); // another letter case
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(expenses->model()->index(0, 3).data().toString(), "Fortnightly");
    click(expenses, 1, 1);
    EXPECT_EQ(label("lbtotalregulars"), "$14,700.00");
    EXPECT_TRUE(notCounted->isHidden());
}
