/*
 * Drives the loan calculator with its method list set to the lender's method and checks the
 * figures, refusals and linked windows that follow. Each test starts from SetUp, which shows the
 * calculator, picks that method and fixes the settlement date. Most tests then use the fixture's
 * calculate to clear the form, enter a loan and click the calculate button. Results are read back
 * from named labels and boxes, and message boxes are recorded by the fixture, so an empty record
 * means nothing was refused. The report, features and budget windows are opened through whileModal
 * and inspected while their modal loop runs.
 */
#include "LoanWindowsFixture.h"

#include <QDateEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// The refusal expected when the loan amount or the period is missing while a payment is typed in;
// two cases below share it.
const QString kPaymentIsWorkedOut =
    QStringLiteral("With the lender's method the repayment is what is worked out: enter the Loan "
                   "Amount and the Loan Period, and leave the Payment Amount blank.");

} // namespace

// The calculator with the lender's method: $500,000 at 6% over 30 years,
// settled on 15 January 2025.
class LenderWindowTest : public LoanWindows {
protected:
    void SetUp() override {
        calculator.show();
        // Index 1 of cbmethod is the lender's method, per the class comment; 15 January 2025 is
        // the settlement date the schedules below start from.
        choose("cbmethod", 1);
        in<QDateEdit>(calculator, "settlementdate")->setDate(QDate(2025, 1, 15));
    }
    // Text of a calculator label, found by its object name.
    QString shown(const char* name) { return label(calculator, name)->text(); }
};

TEST_F(LenderWindowTest, WorksTheRepaymentOutAndShowsTheSchedulesFigures) {
    struct Case {
        int frequency;
        QString paymentBox, repayment, payoff, count, interest;
    };
    // 1498.88 is exactly half of 2997.76, so the second case expects the monthly repayment halved;
    // its interest is left empty, so the interest labels are not compared for it.
    const QList<Case> cases{
        {3, "2997.76", "$2,997.76", "15/2/2055", "361", "$579,984.31"},
        {1, "1498.88", "$1,498.88", "5/5/2049", "634", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        // Amount, rate and period in years, with the payment left blank so that it is worked out.
        calculate({"500000", "6", "30", 0, c.frequency, ""});
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        // The worked-out repayment goes back into the payment box as a plain number, while the
        // lender label shows it with a dollar sign and thousands grouping.
        EXPECT_EQ(box(calculator, "edpayment")->text(), c.paymentBox);
        EXPECT_EQ(shown("lblenderrepayment"), c.repayment);
        EXPECT_EQ(shown("lblenderpayoff"), c.payoff);
        EXPECT_EQ(shown("lblendercount"), c.count);
        if (!c.interest.isEmpty()) {
            EXPECT_EQ(shown("lblenderinterest"), c.interest);
            EXPECT_EQ(shown("lbinterest"), c.interest);
        }
        // Only presence is checked here: the differences from the other method are not compared by
        // value.
        EXPECT_FALSE(shown("lbinterestdifference").isEmpty());
        EXPECT_FALSE(shown("lbpayoffdifference").isEmpty());
        EXPECT_FALSE(button(calculator, "pbamortise")->isHidden());
        // The repayment method is for weekly and fortnightly loans alone.
        EXPECT_EQ(list("cbrepaymethod")->isEnabled(), c.frequency != 3);
    }
}

TEST_F(LenderWindowTest, SaysWhatItCannotTake) {
    struct Case {
        LoanEntry loan;
        QString message;
    };
    const QList<Case> cases{
        {{"", "6", "30", 0, 3, "2000"}, kPaymentIsWorkedOut},
        {{"500000", "6", "", 0, 3, "2000"}, kPaymentIsWorkedOut},
        {{"500000", "6", "30", 0, 2, ""},
         "The lender's method takes weekly, fortnightly or monthly repayments: choose one of "
         "them."},
        {{"500000", "6", "360", 1, 3, ""},
         "The lender's method takes the Loan Period in whole years: choose Years."},
        {{"500000.125", "6", "30", 0, 3, ""},
         "The Loan Amount: '500000.125' has more than two decimals."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // calculate does not clear the record, so it is emptied for each case and exactly one
        // message is required.
        messages.clear();
        calculate(c.loan);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(messages.texts().at(0), c.message);
        // A refused loan leaves the amortise button hidden, so no schedule can be opened from it.
        EXPECT_TRUE(button(calculator, "pbamortise")->isHidden());
    }
}

// A method change works the shown loan out again; where the other method
// cannot take it, no figure of the first one is left standing as its answer.
TEST_F(LenderWindowTest, AMethodThatCannotTakeTheLoanLeavesNoFiguresOfTheOther) {
    // Index 0 is the other method, which accepts frequency 2, a value the lender's method refuses.
    choose("cbmethod", 0);
    calculate({"500000", "6", "30", 0, 2, ""});
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    ASSERT_FALSE(button(calculator, "pbamortise")->isHidden());
    ASSERT_FALSE(shown("lbinterest").isEmpty());

    // Only the method changes here, with no calculate click: the recalculation and its refusal
    // come from the choice alone.
    choose("cbmethod", 1);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0),
              "The lender's method takes weekly, fortnightly or monthly repayments: choose one "
              "of them.");
    EXPECT_TRUE(button(calculator, "pbamortise")->isHidden());
    EXPECT_TRUE(button(calculator, "pbbudget")->isHidden());
    // The interest label is emptied rather than keeping the first method's figure.
    EXPECT_TRUE(shown("lbinterest").isEmpty());
}

TEST_F(LenderWindowTest, EverySettingChangedShowsItsScheduleAtOnce) {
    calculate({"500000", "6", "30", 0, 3, ""});
    // Rounding choice 1 takes effect without recalculating: 2,997.76 becomes 2,998.00, the next
    // whole dollar.
    choose("cbrounding", 1);
    EXPECT_EQ(shown("lblenderrepayment"), "$2,998.00");
    // An interest-only period as long as the loan: refused, and the figures
    // of the last schedule stay.
    calculate({"500000", "6", "10", 0, 3, ""});
    const QString tenYears = shown("lblenderrepayment");
    messages.clear();
    // Ten years of interest only on a ten-year loan is refused with one message as soon as the
    // spin box changes.
    in<QSpinBox>(calculator, "spininterestonly")->setValue(10);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(shown("lblenderrepayment"), tenYears);
    // The interest-only period goes back to zero so that the 30-year loan below is accepted.
    in<QSpinBox>(calculator, "spininterestonly")->setValue(0);
    calculate({"500000", "6", "30", 0, 3, ""});
    const QString interest = shown("lblenderinterest");
    // Row 0 of the rate changes grid gets 7% from 15/1/2026; once both cells are set, the total
    // interest differs from the 6% schedule.
    auto* rates = in<QTableWidget>(calculator, "gridratechanges");
    rates->setItem(0, 1, new QTableWidgetItem(QStringLiteral("7")));
    rates->setItem(0, 0, new QTableWidgetItem(QStringLiteral("15/1/2026")));
    EXPECT_NE(shown("lblenderinterest"), interest);
    // The described method again: its own figures, the settings beside it hidden.
    choose("cbmethod", 0);
    EXPECT_EQ(calculator.width(), 376);
    // 2997.75 is one cent below the lender's 2997.76, so the box holds the described method's own
    // answer, not the lender's figure left over.
    EXPECT_EQ(box(calculator, "edpayment")->text(), "2997.75");
}

TEST_F(LenderWindowTest, LoanReportShowsTheEventsByDate) {
    calculate({"500000", "6", "30", 0, 3, ""});
    whileModal(
        report, [this] { click(calculator, "pbamortise"); },
        [this] {
            QTableView* grid = in<QTableView>(report, "gridlenderevents");
            EXPECT_FALSE(grid->isHidden());
            EXPECT_TRUE(in<QTableView>(report, "gridamortisation")->isHidden());
            // cell counts the header as row 0, so rows 1 and 2 are the first two events.
            const QStringList first{cell(grid, 1, 0), cell(grid, 1, 1), cell(grid, 1, 2)};
            EXPECT_EQ(first, (QStringList{"15/1/2025", "Settlement", "$500,000.00"}));
            const QStringList charge{cell(grid, 2, 0), cell(grid, 2, 1), cell(grid, 2, 2)};
            // 1,397.26 equals 500,000 × 6% / 365 × 17, where 17 is the days from 15 to 31 January
            // counted inclusively.
            EXPECT_EQ(charge, (QStringList{"31/1/2025", "Interest charged", "$1,397.26"}));
            // The report's shown-rows model has as many rows as the events grid.
            EXPECT_EQ(report.shownRows().rowCount(), grid->model()->rowCount());
        });
}

TEST_F(LenderWindowTest, FeaturesTakeTheOffsetDepositsAndLumpSumsByDate) {
    calculate({"500000", "6", "30", 0, 3, ""});
    whileModal(
        additional, [this] { click(calculator, "pbadditional"); },
        [this] {
            auto* dated = in<QTableWidget>(additional, "griddated");
            EXPECT_FALSE(dated->isHidden());
            type(additional, "edoffset", "50000");
            type(additional, "edoffsetsavings", "500");
            click(additional, "pbpayment");
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
            // With 50000 in edoffset and 500 in edoffsetsavings, the payoff moves to 15/7/2046;
            // the saved interest is kept so it can be compared after the lump sum.
            EXPECT_EQ(label(additional, "lbupdateddate")->text(), "15/7/2046");
            const QString saved = label(additional, "lbsavedinterest")->text();
            // A lump sum on a date pays the loan off sooner still.
            dated->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1/7/2030")));
            dated->setItem(0, 1, new QTableWidgetItem(QStringLiteral("20000")));
            click(additional, "pbpayment");
            EXPECT_NE(label(additional, "lbsavedinterest")->text(), saved);
            // A date that is no date is told, not taken.
            dated->setItem(1, 0, new QTableWidgetItem(QStringLiteral("31/2/2031")));
            dated->setItem(1, 1, new QTableWidgetItem(QStringLiteral("100")));
            messages.clear();
            click(additional, "pbpayment");
            ASSERT_EQ(messages.texts().size(), 1);
            EXPECT_TRUE(messages.texts().at(0).startsWith(QStringLiteral("Entry 2: ")));
        });
}

TEST_F(LenderWindowTest, BudgetAndLoanSetsTheBudgetAgainstTheLendersRepayment) {
    calculate({"500000", "6", "30", 0, 3, ""});
    whileModal(
        budgetLoan, [this] { click(calculator, "pbbudget"); },
        [this] { EXPECT_EQ(label(budgetLoan, "lbpayment")->text(), "$2,997.76"); });
}
