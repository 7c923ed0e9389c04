/*
 * Tests the Budget and Loan window, opened from the calculator's budget button over a calculated
 * loan, and the shortfall marks it leaves in the calculator's rate table. withWindow calculates a
 * loan, insists that no message was shown, and runs its checks while the window is modal. shown()
 * reads the nine figure labels into a Shown, which is compared as a whole so that a mismatch
 * prints every line. The cases check the figures against hand-worked budgets, the buffer box's
 * validation, budgets that cannot be read, how long the row marks last, and which choices persist
 * between openings of the same loan or another.
 */
#include "LoanWindowsFixture.h"
#include "ui/HouseStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

namespace {

// The two loans the first test names as $200 a week and $1,110.20 a month.
const LoanEntry kWeeklyAtZero{"10400", "0", "52", 1, 0, ""};
const LoanEntry kMonthlyAtSix{"100000", "6", "10", 0, 3, ""};

// The figures as the window shows them, top to bottom.
struct Shown {
    // Declared in the same order as the labels shown() reads, so each positional brace list lines
    // up field by field.
    QString surplusPerYear, surplusPerPayment, capacity, carry;
    QString rateCaption, atRate, bufferedCaption, atBufferedRate, tolerance;
    // The defaulted comparison checks all nine texts.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Lets gtest print both sides of a failed Shown comparison, one figure per line.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    for (const QString& text :
         {s.surplusPerYear, s.surplusPerPayment, s.capacity, s.carry, s.rateCaption, s.atRate,
          s.bufferedCaption, s.atBufferedRate, s.tolerance}) {
        out << '\n' << text.toStdString();
    }
    return out;
}

} // namespace

class BudgetLoanWindowTest : public LoanWindows {
protected:
    // Calculates `loan` and runs `inside` while Budget and Loan is open on it.
    void withWindow(const LoanEntry& loan, const std::function<void()>& inside) {
        calculate(loan);
        // An ASSERT failure here returns from withWindow, so inside never runs against a loan that
        // did not calculate.
        ASSERT_TRUE(messages.shown().isEmpty()) << messages.texts().join(u'|').toStdString();
        whileModal(
            budgetLoan, [&] { click(calculator, "pbbudget"); }, inside);
    }

    Shown shown() {
        auto text = [this](const char* name) { return label(budgetLoan, name)->text(); };
        return {text("lbsurplusyear"),     text("lbsurpluspayment"), text("lbcapacity"),
                text("lbcarry"),           text("lbratecaption"),    text("lbborrowrate"),
                text("lbbufferedcaption"), text("lbborrowbuffered"), text("lbtolerance")};
    }
    bool figuresShown() {
        // The figures are showing when the pages stack is on locpanel. When the budget cannot be
        // read, another page with lbbudgeterror is shown instead.
        return in<QStackedWidget>(budgetLoan, "pages")->currentWidget() ==
               in<QWidget>(budgetLoan, "locpanel");
    }
    QCheckBox* includes() { return in<QCheckBox>(budgetLoan, "cbincludes"); }
    QLineEdit* buffer() { return box(budgetLoan, "edbuffer"); }

    // The calculator's rate-table rows (1 to 20) that carry a colour of their own.
    QList<int> markedRows() {
        QList<int> rows;
        const QAbstractItemModel* model = in<QTableView>(calculator, "gridloan")->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                const QVariant colour = model->index(r, c).data(Qt::BackgroundRole);
                if (colour.isValid()) {
                    // Every coloured cell must be the shortfall colour. A row is listed once
                    // however many of its cells are coloured, numbered from 1 as model row r + 1.
                    EXPECT_EQ(colour.value<QColor>(), HouseStyle::kShortfall);
                    if (!rows.contains(r + 1)) {
                        rows << r + 1;
                    }
                }
            }
        }
        return rows;
    }
    QString legend() { return label(calculator, "lbmarks")->text(); }
    bool swatchShown() { return !label(calculator, "lbmarkcolour")->isHidden(); }

    // For example, rowsFrom(3) is rows 3 to 20.
    static QList<int> rowsFrom(int first) {
        QList<int> rows;
        for (int r = first; r <= 20; ++r) {
            rows << r;
        }
        return rows;
    }
};

// Hand checks on budgets of a few round figures: $13,000 to spare a year. The
// capacity and the spare amount are the sum and the difference of the
// figures shown; the borrowing power is what the calculator solves from the
// capacity shown.
TEST_F(BudgetLoanWindowTest, ShowsTheFiguresOfTheBudgetAgainstTheLoan) {
    struct Case {
        const char* name;
        LoanEntry loan;
        bool includesLoan;
        Shown expected;
    };
    // $13,000 a year is 250.00 a week or 1,083.33 a month. 250 − 200 leaves 50.00 to spare, and
    // 1,083.33 − 1,110.20 falls 26.87 short. Including the loan gives a capacity of 1,083.33 +
    // 1,110.20 = 2,193.53, and 2,193.53 − 1,110.20 leaves 1,083.33 to spare. The buffered rate is
    // today's rate plus 3.
    const QList<Case> cases{
        {"$250 a week against $200",
         kWeeklyAtZero,
         false,
         {"$13,000.00", "$250.00", "$250.00",
          "Your budget carries this loan with $50.00 to spare each payment",
          "At today's rate, 0.000%:", "$13,000.00", "At the buffered rate, 3.000%:", "$12,803.30",
          "The budget carries this loan at rates up to 45.670%, a rise of 45.670 percentage "
          "points"}},
        {"$1,083.33 a month against $1,110.20",
         kMonthlyAtSix,
         false,
         {"$13,000.00", "$1,083.33", "$1,083.33",
          "Your budget falls $26.87 short of this payment each payment",
          "At today's rate, 6.000%:", "$97,579.27", "At the buffered rate, 9.000%:", "$85,519.90",
          "The budget carries this loan at rates up to 5.460%, 0.540 percentage points below "
          "today's rate"}},
        {"the budget already pays the loan",
         kMonthlyAtSix,
         true,
         {"$13,000.00", "$1,083.33", "$2,193.53",
          "Your budget carries this loan with $1,083.33 to spare each payment",
          "At today's rate, 6.000%:", "$197,578.83", "At the buffered rate, 9.000%:", "$173,160.97",
          "The budget carries this loan at rates up to 23.830%, a rise of 17.830 percentage "
          "points"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withWindow(c.loan, [&] {
            EXPECT_TRUE(figuresShown());
            EXPECT_FALSE(includes()->isChecked());
            if (c.includesLoan) {
                QTest::mouseClick(includes(), Qt::LeftButton, {},
                                  QPoint(4, includes()->height() / 2));
            }
            EXPECT_EQ(shown(), c.expected);
            // The buffer box opens at 3.00, which is the rise from today's rate to the buffered
            // rate in every caption above.
            EXPECT_EQ(buffer()->text(), "3.00");
            EXPECT_TRUE(messages.shown().isEmpty());
        });
    }
}

// A capacity of 4,006.42 against a payment of 1,477.98 leaves 2,528.44, not
// the 2,528.43 of the figures held; a loan of a billion shows every money
// figure in the one currency form, none as 1E9.
TEST_F(BudgetLoanWindowTest, EveryFigureIsShownInOneFormAndTheSpareAmountAddsUp) {
    // 48,077.04 a year, and 48,077.04 / 12 = 4,006.42. Taking away the payment of 1,477.98 leaves
    // 2,528.44.
    budget.totalIncome = Money::fromTenThousandths(480770400); // 4,006.42 a month
    budget.totalExpenses = Money();
    withWindow(kHomeLoan, [&] {
        EXPECT_EQ(shown().capacity, "$4,006.42");
        EXPECT_EQ(label(budgetLoan, "lbpayment")->text(), "$1,477.98");
        EXPECT_EQ(shown().carry,
                  "Your budget carries this loan with $2,528.44 to spare each payment");
    });
    withWindow({"1e9", "7.5", "25", 0, 3, ""}, [&] {
        EXPECT_EQ(label(budgetLoan, "lbamount")->text(), "$1,000,000,000.00");
        // This window shows the payment in currency form, where the calculator's box shows it as
        // 7.389912E7. 4,006.42 − 7,389,912.00 falls 7,385,905.58 short.
        EXPECT_EQ(label(budgetLoan, "lbpayment")->text(), "$7,389,912.00");
        EXPECT_EQ(shown().carry,
                  "Your budget falls $7,385,905.58 short of this payment each payment");
        for (const QLabel* value : budgetLoan.findChildren<QLabel*>()) {
            // A digit, then E, then a digit anywhere in a label would be a figure in E form.
            EXPECT_FALSE(value->text().contains(QRegularExpression(QStringLiteral("\\dE\\d"))))
                << value->objectName().toStdString() << ": " << value->text().toStdString();
        }
    });
}

TEST_F(BudgetLoanWindowTest, TheBufferBoxRefusesWhatIsNotAPointsFigureFromZeroToTen) {
    struct Case {
        QString typed;
        Qt::Key leaving; // Return, or Tab to the next control
        QString refusal; // none: accepted
        QString bufferedCaption;
    };
    // One message for a box left empty, a word, a comma and a figure out of range.
    const QString refused =
        QStringLiteral("The buffer must be a number from 0 to 10 percentage points");
    // Run in order against today's 6%. Each refusal leaves the buffered caption at 6 + 3 = 9%.
    // Then 2.5, 10 and 0 are accepted and give 8.5%, 16% and 6%.
    const QList<Case> cases{
        {"abc", Qt::Key_Return, refused, "At the buffered rate, 9.000%:"},
        {"2,5", Qt::Key_Tab, refused, "At the buffered rate, 9.000%:"},
        {"", Qt::Key_Tab, refused, "At the buffered rate, 9.000%:"},
        {"", Qt::Key_Return, refused, "At the buffered rate, 9.000%:"},
        {"-1", Qt::Key_Tab, refused, "At the buffered rate, 9.000%:"},
        {"10.01", Qt::Key_Return, refused, "At the buffered rate, 9.000%:"},
        {"2.5", Qt::Key_Return, QString(), "At the buffered rate, 8.500%:"},
        {"10", Qt::Key_Tab, QString(), "At the buffered rate, 16.000%:"},
        {"0", Qt::Key_Return, QString(), "At the buffered rate, 6.000%:"},
    };
    withWindow(kMonthlyAtSix, [&] {
        // Focus moves, and leaves the box, only in the active window.
        QApplication::setActiveWindow(&budgetLoan);
        // The last accepted text, which a refusal puts back. It starts as the window's 3.00.
        QString accepted = buffer()->text();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            messages.clear();
            // Captured before typing, to show that no buffer entry changes the figure at today's
            // rate.
            const QString atRate = shown().atRate;
            buffer()->setFocus(Qt::TabFocusReason);
            buffer()->selectAll();
            QTest::keyClicks(buffer(), c.typed);
            // Typing an empty string changes nothing, so Delete clears the selected text instead.
            if (c.typed.isEmpty()) {
                QTest::keyClick(buffer(), Qt::Key_Delete);
            }
            QTest::keyClick(buffer(), c.leaving);
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(messages.shown().isEmpty())
                    << messages.texts().join(u'|').toStdString();
                // An accepted entry stays as typed, for example 2.5 rather than 2.50.
                EXPECT_EQ(buffer()->text(), c.typed);
                accepted = c.typed;
            } else {
                ASSERT_EQ(messages.shown().size(), 1);
                EXPECT_EQ(messages.shown().at(0).kind, MessageKind::Error);
                EXPECT_EQ(messages.shown().at(0).text, c.refusal);
                // The box goes back to the buffer the figures are worked out at,
                // and keeps the focus, all selected, to be put right.
                EXPECT_EQ(buffer()->text(), accepted);
                EXPECT_EQ(QApplication::focusWidget(), buffer());
                EXPECT_EQ(buffer()->selectedText(), accepted);
                EXPECT_TRUE(budgetLoan.isVisible());
            }
            EXPECT_EQ(shown().bufferedCaption, c.bufferedCaption);
            EXPECT_EQ(shown().atRate, atRate);
        }
        // No buffer: both borrowing powers are the same.
        EXPECT_EQ(shown().atBufferedRate, shown().atRate);
    });
}

TEST_F(BudgetLoanWindowTest, ABudgetThatCannotBeRecalculatedShowsItsMessageAndNoFigures) {
    struct Reading {
        Tfrmbudgetloan::Budget budget;
        QString message; // none: the figures show
    };
    const Reading good{budget, QString()};
    const QString unreadable = QStringLiteral("One or more Expense entries have invalid amounts");
    // Each Budget lists a read error, then two Money amounts. In the second case max − (−1) is one
    // more than an int64 can hold.
    const QList<Reading> refused{
        {{unreadable, {}, {}}, unreadable},
        // A surplus beyond what Money holds is the core's own refusal.
        {{QString(), Money::fromTenThousandths(std::numeric_limits<std::int64_t>::max()),
          Money::fromTenThousandths(-1)},
         QStringLiteral("The budget's surplus is too large to be held")},
    };
    for (const Reading& bad : refused) {
        SCOPED_TRACE(bad.message.toStdString());
        // Read afresh at every opening: good, then bad, then good again.
        for (const Reading& reading : {good, bad, good}) {
            budget = reading.budget;
            withWindow(kHomeLoan, [&] {
                const bool valid = reading.message.isEmpty();
                EXPECT_EQ(figuresShown(), valid);
                // The print button and the calculator's legend follow the budget: both disappear
                // when it cannot be read.
                EXPECT_EQ(!button(budgetLoan, "pbprint")->isHidden(), valid);
                EXPECT_EQ(legend().isEmpty(), !valid);
                if (!valid) {
                    EXPECT_EQ(label(budgetLoan, "lbbudgeterror")->text(), reading.message);
                    // Any visible label with a $ would be a figure left over from an earlier
                    // opening.
                    for (const QLabel* shownLabel : budgetLoan.findChildren<QLabel*>()) {
                        if (shownLabel->isVisibleTo(&budgetLoan)) {
                            EXPECT_FALSE(shownLabel->text().contains(u'$'))
                                << shownLabel->objectName().toStdString();
                        }
                    }
                    EXPECT_TRUE(markedRows().isEmpty());
                }
                EXPECT_TRUE(messages.shown().isEmpty());
            });
        }
    }
}

TEST_F(BudgetLoanWindowTest, TheRateTableMarksWhatTheBudgetDoesNotCoverWhileItApplies) {
    QTableView* grid = in<QTableView>(calculator, "gridloan");
    // $1,550 a month against $1,477.98: rows 1 and 2 ($1,510.66, $1,543.63) are covered.
    budget = {QString(), units(57600), units(39000)};
    const QList<int> short3 = rowsFrom(3);
    const QString marksMeaning = QStringLiteral("New payments your budget does not cover");

    calculate(kHomeLoan);
    // No marks appear until the window has been opened.
    EXPECT_TRUE(markedRows().isEmpty());
    EXPECT_TRUE(legend().isEmpty());
    whileModal(
        budgetLoan, [&] { click(calculator, "pbbudget"); },
        [&] {
            EXPECT_EQ(markedRows(), short3);
            EXPECT_EQ(legend(), marksMeaning);
            EXPECT_TRUE(swatchShown());
            // The grid shows the colour: in the plain and in the painted column.
            const QImage cells = grid->viewport()->grab().toImage();
            for (int column : {0, 1}) {
                const int x = grid->columnViewportPosition(column) + grid->columnWidth(column) - 4;
                EXPECT_EQ(QColor(cells.pixel(x, grid->rowViewportPosition(2) + 10)),
                          HouseStyle::kShortfall);
                EXPECT_NE(QColor(cells.pixel(x, grid->rowViewportPosition(0) + 10)),
                          HouseStyle::kShortfall);
            }

            // With the loan's own payment in the budget, every row is covered.
            includes()->click();
            EXPECT_TRUE(markedRows().isEmpty());
            EXPECT_EQ(legend(), QStringLiteral("Your budget covers every new payment below"));
            EXPECT_FALSE(swatchShown());
            includes()->click();
            EXPECT_EQ(markedRows(), short3);
        });
    // The marks outlast the window while the loan stands.
    EXPECT_EQ(markedRows(), short3);
    EXPECT_EQ(legend(), marksMeaning);

    // A step taken after the marks are set, and whether the marks, the legend and the swatch must
    // survive it.
    struct Ending {
        const char* name;
        std::function<void()> act;
        bool marksStay = false;
    };
    const QList<Ending> endings{
        {"a failed calculation, which keeps the loan",
         [&] {
             type(calculator, "edinterestrate", "x");
             click(calculator, "pbpayment");
         },
         true},
        {"another loan",
         [&] {
             calculate({"150000", "7.5", "25", 0, 3, ""});
         }},
        {"Clear Values", [&] { click(calculator, "pbclear"); }},
        {"the calculator shown again",
         [&] {
             calculator.close();
             calculator.show();
         }},
        {"a budget that cannot be read",
         [&] {
             // Set only for this reopening and cleared straight after, so the endings that follow
             // read a good budget again.
             budget.error = QStringLiteral("Invalid pay");
             whileModal(
                 budgetLoan, [&] { click(calculator, "pbbudget"); }, [] {});
             budget.error.clear();
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Each ending starts from a fresh calculation and opening, so the marks are in place
        // before act runs.
        calculate(kHomeLoan);
        messages.clear();
        whileModal(
            budgetLoan, [&] { click(calculator, "pbbudget"); }, [] {});
        ASSERT_EQ(markedRows(), short3);
        ending.act();
        const bool stays = ending.marksStay;
        EXPECT_EQ(markedRows(), stays ? short3 : QList<int>());
        EXPECT_EQ(legend(), stays ? marksMeaning : QString());
        EXPECT_EQ(swatchShown(), stays);
        // The budget button must be hidden or shown together with the amortise button after every
        // ending.
        EXPECT_EQ(button(calculator, "pbbudget")->isHidden(),
                  button(calculator, "pbamortise")->isHidden());
    }
}

TEST_F(BudgetLoanWindowTest, ATableWithoutRowsHasNothingToMark) {
    // A blank amount over a period of 0 with a payment of 500: the amount solves to 0 and the
    // table has no rows.
    calculate({"", "6", "0", 0, 3, "500"}); // no whole payments: the table stays blank
    whileModal(
        budgetLoan, [&] { click(calculator, "pbbudget"); },
        [&] {
            EXPECT_TRUE(figuresShown());
            EXPECT_EQ(label(budgetLoan, "lbtolerance")->text(),
                      "No rate can be tried: the loan has no whole payments");
        });
    EXPECT_TRUE(markedRows().isEmpty());
    EXPECT_TRUE(legend().isEmpty());
    EXPECT_FALSE(swatchShown());
}

TEST_F(BudgetLoanWindowTest, TheChoicesStayForTheSameLoanAndTheBoxClearsForAnother) {
    auto open = [&](const std::function<void()>& inside) {
        whileModal(
            budgetLoan, [&] { click(calculator, "pbbudget"); }, inside);
    };
    calculate(kMonthlyAtSix);
    // Ticks the box and confirms a buffer of 2.5 with Return, for the reopening below to find.
    open([&] {
        includes()->click();
        buffer()->setFocus(Qt::TabFocusReason);
        buffer()->selectAll();
        QTest::keyClicks(buffer(), "2.5");
        QTest::keyClick(buffer(), Qt::Key_Return);
    });
    open([&] {
        EXPECT_TRUE(includes()->isChecked());
        EXPECT_EQ(shown().capacity, "$2,193.53");
        EXPECT_EQ(buffer()->text(), "2.5");
        // Typed but never confirmed: the window closes by its close box.
        buffer()->selectAll();
        QTest::keyClicks(buffer(), "7");
    });
    // The same figures at frequency index 2 count as another loan, so the tick is cleared. The
    // confirmed buffer of 2.5 stays, so the caption shows 6 + 2.5 = 8.5%.
    calculate({"100000", "6", "10", 0, 2, ""}); // four-weekly: another loan
    open([&] {
        EXPECT_FALSE(includes()->isChecked());
        EXPECT_EQ(buffer()->text(), "2.5");
        EXPECT_EQ(shown().bufferedCaption, "At the buffered rate, 8.500%:");
    });
}
