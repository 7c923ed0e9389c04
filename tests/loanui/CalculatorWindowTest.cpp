/*
 * Drives the loan calculator window through its fixture helpers and checks what each action leaves
 * on screen. The checks cover which of amount, period or payment is solved and marked by its
 * arrow, the rate table, the messages, the first-payment date box, the rate up-down control and
 * the input filters of the amount boxes. Most tests fill boxes with type or calculate, press
 * pbpayment, then read boxes, labels, list texts and table cells back by object name. The class
 * helpers check groups of widgets together, so a test fails as soon as widgets that should show or
 * hide as one fall out of step.
 */
#include "LoanWindowsFixture.h"
#include "loanui/UpDownControl.h"
#include "support/Contrast.h"
#include "support/Wheel.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// The one text shown for any refused calculation, whatever made it fail; a text that is not a
// number has its own wording quoting that text.
const QString kInvalid = QStringLiteral("One or more values entered are invalid");

} // namespace

class CalculatorWindowTest : public LoanWindows {
protected:
    // Joins the names of the visible arrows with commas, so one solved field gives one name, an
    // extra visible arrow makes the comparison fail, and no visible arrow gives an empty string.
    QString arrowShown() {
        QStringList shown;
        for (const char* name : {"arrowa", "arrowt", "arrowp"}) {
            if (!label(calculator, name)->isHidden()) {
                shown << QString::fromLatin1(name);
            }
        }
        return shown.join(QLatin1Char(','));
    }
    // The table panel, the additional-features button and the amortise button must appear and
    // disappear together; each mismatch is recorded as a failure while the panel's state is
    // returned.
    bool resultsShown() {
        const bool table = !in<QWidget>(calculator, "loanpanel")->isHidden();
        EXPECT_EQ(table, !button(calculator, "pbadditional")->isHidden());
        EXPECT_EQ(table, !button(calculator, "pbamortise")->isHidden());
        return table;
    }
    QTableView* gridloan() { return in<QTableView>(calculator, "gridloan"); }
    QString text(const char* name) { return box(calculator, name)->text(); }
};

TEST_F(CalculatorWindowTest, SolvesTheBlankFieldAndShowsItsArrow) {
    // Each case leaves one of amount, period or payment blank; solvedBox is the box that must
    // receive the result, unit the period list afterwards, interest the total-interest label
    // (skipped when empty) and arrow the only arrow left visible.
    struct Case {
        LoanEntry loan;
        const char* solvedBox;
        QString solvedText;
        QString unit;
        QString interest;
        const char* arrow;
    };
    // Money to the cent of the value held (seven digits showed 243,394.70 and
    // the amount 151525.30 for the 151525.3125 held).
    const QList<Case> cases{
        {{"200000", "7.5", "25", 0, 3, ""},
         "edpayment",
         "1477.98",
         "Years",
         "$243,394.72",
         "arrowp"},
        {{"100000", "6", "", 0, 3, "600"},
         "edloanperiod",
         "359",
         "Payments",
         "$115,400.00",
         "arrowt"},
        {{"", "5", "20", 0, 3, "1000"}, "edamount", "151525.31", "Years", "$88,474.69", "arrowa"},
        {{"100000", "6", "", 0, 3, "500"}, "edloanperiod", "3532", "Payments", QString(), "arrowt"},
        // A blank rate: the payment is the amount shared over the payments.
        {{"1200", "", "1", 0, 3, ""}, "edpayment", "100.00", "Years", "$0.00", "arrowp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solvedBox);
        calculate(c.loan);
        // A solvable loan must show no message at all; the joined texts are printed so a failure
        // shows what appeared.
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(text(c.solvedBox), c.solvedText);
        // A solved period switches the unit list to Payments, while a solved amount or payment
        // leaves it at Years.
        EXPECT_EQ(list("cbloanperiod")->currentText(), c.unit);
        // Total interest is the payments times their count less the amount: 600 × 359 − 100,000 =
        // 115,400 and 1000 × 240 − 151,525.31 = 88,474.69, while 1477.98 × 300 − 200,000 would
        // give 243,394.00, so the .72 comes from the unrounded payment held.
        if (!c.interest.isEmpty()) {
            EXPECT_EQ(label(calculator, "lbinterest")->text(), c.interest);
        }
        EXPECT_EQ(arrowShown(), QString::fromLatin1(c.arrow));
        EXPECT_TRUE(resultsShown());
    }
}

TEST_F(CalculatorWindowTest, RefusedLoanShowsTheArrowButNoResults) {
    // Each case leaves one field that cannot be solved: at 6% a year, 100,000 accrues 500 a month,
    // more than the 400 offered, and a zero period leaves no payments.
    const QList<LoanEntry> refused{
        {"100000", "6", "", 0, 3, "400"}, // the payment does not cover the interest
        {"100000", "6", "0", 0, 3, ""},   // no payments to share the loan over
    };
    for (const LoanEntry& loan : refused) {
        SCOPED_TRACE(loan.payment.toStdString());
        messages.clear();
        calculate(loan);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().at(0).kind, MessageKind::Error);
        EXPECT_EQ(messages.shown().at(0).text, kInvalid);
        // The arrow still moves to the blank field though nothing is solved: the payment arrow
        // when the payment was blank, otherwise the period arrow.
        EXPECT_EQ(arrowShown(),
                  loan.payment.isEmpty() ? QStringLiteral("arrowp") : QStringLiteral("arrowt"));
        EXPECT_FALSE(resultsShown());
        // No total interest is shown for a refused loan, so no figure from an earlier calculation
        // can remain.
        EXPECT_TRUE(label(calculator, "lbinterest")->text().isEmpty());
    }
}

// A zero period with a known payment solves the amount as 0.00 with zero interest; the loan is
// accepted with an information message, not an error, and the rate table keeps its header row
// above blank rows.
TEST_F(CalculatorWindowTest, LoanWithoutWholePaymentsShowsWhyTheTableIsBlank) {
    calculate({"", "6", "0", 0, 3, "500"});
    EXPECT_EQ(text("edamount"), "0.00");
    EXPECT_EQ(label(calculator, "lbinterest")->text(), "$0.00");
    EXPECT_TRUE(resultsShown());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).kind, MessageKind::Information);
    EXPECT_EQ(cell(gridloan(), 0, 0), "New Rate");
    EXPECT_TRUE(cell(gridloan(), 1, 0).isEmpty());
}

TEST_F(CalculatorWindowTest, TextThatIsNotANumberIsReportedWithTheText) {
    // A comma as the decimal separator is refused as a non-number, and the message quotes the text
    // exactly as typed.
    calculate({"200000", "7,5", "25", 0, 3, ""});
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).kind, MessageKind::Error);
    EXPECT_EQ(messages.shown().at(0).text,
              QStringLiteral("'7,5' is not a valid floating point value"));
    EXPECT_FALSE(resultsShown());
}

TEST_F(CalculatorWindowTest, RateTableFollowsTheChosenDirection) {
    calculate({"200000", "7.5", "25", 0, 3, ""});
    QTableView* grid = gridloan();
    EXPECT_EQ(cell(grid, 0, 0), "New Rate");
    EXPECT_EQ(cell(grid, 0, 1), "New Payment");
    EXPECT_EQ(cell(grid, 0, 2), "Change");
    EXPECT_EQ(cell(grid, 0, 3), "Total Interest");
    EXPECT_EQ(grid->model()->rowCount(), 20);
    // Each row moves the rate by a quarter point from the calculated 7.5%, so row 1 is 7.75% and
    // row 20 is 7.5 + 20 × 0.25 = 12.5%; Change is the new payment less the solved one, 1,510.66 −
    // 1,477.98 = 32.68.
    const QStringList row1{cell(grid, 1, 0), cell(grid, 1, 1), cell(grid, 1, 2), cell(grid, 1, 3)};
    // Total interest to the cent (seven digits showed 253,197.20, 263,089.70, 454,212.50).
    EXPECT_EQ(row1, (QStringList{"7.750%", "$1,510.66", "$32.68", "$253,197.24"}));
    const QStringList row2{cell(grid, 2, 0), cell(grid, 2, 1), cell(grid, 2, 2), cell(grid, 2, 3)};
    EXPECT_EQ(row2, (QStringList{"8.000%", "$1,543.63", "$65.65", "$263,089.73"}));
    const QStringList row20{cell(grid, 20, 0), cell(grid, 20, 1), cell(grid, 20, 2),
                            cell(grid, 20, 3)};
    EXPECT_EQ(row20, (QStringList{"12.500%", "$2,180.71", "$702.73", "$454,212.48"}));

    // The direction is read at the next calculation, not when it is changed.
    QTest::mouseClick(in<QRadioButton>(calculator, "rgmovementdecreasing"), Qt::LeftButton);
    // Only the radio button has changed, so the rows keep the increasing rates until pbpayment
    // runs again.
    EXPECT_EQ(cell(grid, 1, 0), "7.750%");
    click(calculator, "pbpayment");
    EXPECT_EQ(cell(grid, 1, 0), "7.250%");
    // The decrease is compared with the services' regional currency form rather than a fixed text,
    // so the expected value follows that formatting.
    EXPECT_EQ(cell(grid, 1, 2), services.regional.currencyForm("32.37", true));
    EXPECT_EQ(cell(grid, 20, 1), "$897.23");
    EXPECT_EQ(cell(grid, 20, 3), "$69,170.04");

    // From exactly 5 the last row reaches a rate of 0: the amount shared over the payments.
    type(calculator, "edinterestrate", "5");
    click(calculator, "pbpayment");
    // 5 − 20 × 0.25 = 0, and at 0% the payment is simply 200,000 ÷ 300 = 666.67.
    EXPECT_EQ(cell(grid, 20, 0), "0.000%");
    EXPECT_EQ(cell(grid, 20, 1), "$666.67");

    // Rates cannot fall below zero: from 4.9 the last row stays blank.
    type(calculator, "edinterestrate", "4.9");
    click(calculator, "pbpayment");
    // 4.9 − 19 × 0.25 = 0.15%; row 20 would need −0.1%, so it is left empty while the results stay
    // shown.
    EXPECT_EQ(cell(grid, 19, 0), "0.150%");
    EXPECT_TRUE(cell(grid, 20, 0).isEmpty());
    EXPECT_TRUE(resultsShown());
}

// Closing and showing the window again resets the boxes, the unit and frequency lists, the date,
// the direction and the interest label, and moves the arrow back to the payment.
TEST_F(CalculatorWindowTest, ReopeningClearsTheBoxesAndKeepsTheSolvedField) {
    calculate({"200000", "7.5", "25", 0, 3, ""});
    choose("cbfrequency", 0);
    QDateEdit* date = in<QDateEdit>(calculator, "firstdate");
    date->setDate(QDate(2030, 6, 1));
    QTest::mouseClick(in<QRadioButton>(calculator, "rgmovementdecreasing"), Qt::LeftButton);
    calculator.close();

    calculator.show();
    for (const char* name : {"edamount", "edinterestrate", "edloanperiod", "edpayment"}) {
        EXPECT_TRUE(text(name).isEmpty()) << name;
    }
    EXPECT_EQ(list("cbloanperiod")->currentText(), "Years");
    EXPECT_EQ(list("cbfrequency")->currentText(), "Monthly");
    EXPECT_EQ(date->date(), kFirstPayment);
    EXPECT_TRUE(in<QRadioButton>(calculator, "rgmovementincreasing")->isChecked());
    EXPECT_TRUE(label(calculator, "lbinterest")->text().isEmpty());
    EXPECT_FALSE(resultsShown());
    EXPECT_EQ(arrowShown(), "arrowp");

    // With every box filled the payment is solved again and overwritten.
    type(calculator, "edamount", "100000");
    type(calculator, "edinterestrate", "7.5");
    type(calculator, "edloanperiod", "25");
    type(calculator, "edpayment", "1");
    click(calculator, "pbpayment");
    // 100,000 is half of the 200,000 that gave 1477.98 at the same rate and period, so the payment
    // becomes 738.99 and the 1 typed there is replaced.
    EXPECT_EQ(text("edpayment"), "738.99");
    EXPECT_TRUE(resultsShown());
}

// pbclear empties the boxes and resets the unit and frequency lists but keeps the date, the
// decreasing direction and the amount arrow from the last solve; the table keeps its headers above
// blank rows.
TEST_F(CalculatorWindowTest, ClearValuesKeepsDateDirectionAndArrow) {
    calculate({"", "5", "20", 0, 3, "1000"});
    QDateEdit* date = in<QDateEdit>(calculator, "firstdate");
    date->setDate(QDate(2025, 3, 31));
    QTest::mouseClick(in<QRadioButton>(calculator, "rgmovementdecreasing"), Qt::LeftButton);
    choose("cbfrequency", 1); // recalculates: the results stay
    choose("cbloanperiod", 1);
    click(calculator, "pbclear");
    for (const char* name : {"edamount", "edinterestrate", "edloanperiod", "edpayment"}) {
        EXPECT_TRUE(text(name).isEmpty()) << name;
    }
    EXPECT_EQ(list("cbloanperiod")->currentText(), "Years");
    EXPECT_EQ(list("cbfrequency")->currentText(), "Monthly");
    EXPECT_EQ(date->date(), QDate(2025, 3, 31));
    EXPECT_TRUE(in<QRadioButton>(calculator, "rgmovementdecreasing")->isChecked());
    EXPECT_EQ(arrowShown(), "arrowa");
    EXPECT_FALSE(resultsShown());
    EXPECT_EQ(cell(gridloan(), 0, 1), "New Payment");
    EXPECT_TRUE(cell(gridloan(), 1, 1).isEmpty());
}

// Each case selects the whole date text with Ctrl+A, types over it and leaves with a finishing
// key; afterwards the box must show the resulting date in the regional short form, whether the
// text was taken, refused or abandoned.
TEST_F(CalculatorWindowTest, ADateTypedOverTheWholeBoxReplacesIt) {
    struct Case {
        const char* typed;
        Qt::Key finish; // the key that leaves the typing
        QDate date;
        const char* refusal; // why the typed text is no date; none when it is taken
    };
    const QList<Case> cases{
        {"31 Jan 2024", Qt::Key_Tab, QDate(2024, 1, 31), nullptr},
        {"31/1/2024", Qt::Key_Tab, QDate(2024, 1, 31), nullptr},
        {"2/3/2025", Qt::Key_Down, QDate(2025, 3, 1), nullptr}, // finishes typing, then steps
        // No such day: the date stays, and the box says why and keeps the focus.
        {"29/2/2025", Qt::Key_Tab, kFirstPayment,
         "'29/2/2025' is not a date: February 2025 has 28 days"},
        {"31 Feb 2024", Qt::Key_Return, kFirstPayment,
         "'31 Feb 2024' is not a date: February 2024 has 29 days"},
        {"1/1/1600", Qt::Key_Tab, kFirstPayment,
         "'1/1/1600' is outside the dates this box takes, 14/9/1752 to 31/12/9999"},
        {"31 Jan 20", Qt::Key_Escape, kFirstPayment, nullptr}, // given up
    };
    calculator.show();
    calculator.activateWindow();
    // The window must be active for key clicks to reach the focused date box, so the test stops if
    // it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
    auto* date = in<QDateEdit>(calculator, "firstdate");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        // Reset before each case so a refused or abandoned case can be checked against
        // kFirstPayment.
        date->setDate(kFirstPayment);
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        // Before the finishing key nothing is parsed: the box holds exactly the typed text.
        EXPECT_EQ(date->text(), QString::fromLatin1(c.typed));
        // Key_Down first takes 2 March 2025 and then steps the day down to 1 March; Escape drops
        // the typing and restores the date set before it.
        QTest::keyClick(date, c.finish);
        EXPECT_EQ(date->date(), c.date);
        EXPECT_EQ(date->text(), services.regional.shortDate(c.date));
        if (c.refusal == nullptr) {
            EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(u'|').toStdString();
        } else {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown().at(0).kind, MessageKind::Error);
            EXPECT_EQ(messages.shown().at(0).text, QString::fromLatin1(c.refusal));
            // A refused date keeps the focus with the whole text selected, so the next typing
            // replaces it.
            EXPECT_TRUE(date->hasFocus());
            EXPECT_EQ(date->findChild<QLineEdit*>()->selectedText(), date->text());
        }
    }
    // Leaving the box by a click elsewhere takes the typed date too.
    messages.clear();
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, QStringLiteral("1 Jul 2026"));
    // Focus is moved with the mouse reason, as a click on the amount box would move it.
    box(calculator, "edamount")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(date->date(), QDate(2026, 7, 1));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// "Calculate" takes no focus: a date still being typed is taken before the
// loan is calculated, or refused with the reason and nothing calculated.
TEST_F(CalculatorWindowTest, CalculateTakesADateStillBeingTyped) {
    calculator.show();
    auto* date = in<QDateEdit>(calculator, "firstdate");
    type(calculator, "edamount", "1000");
    type(calculator, "edinterestrate", "12");
    type(calculator, "edloanperiod", "1");
    // Types over the whole date and clicks pbpayment with the mouse; since a click on that button
    // takes no focus, the date box still has the focus when the calculation starts.
    const auto typeAndCalculate = [&](const char* typed) {
        messages.clear();
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(date, QString::fromLatin1(typed));
        QTest::mouseClick(button(calculator, "pbpayment"), Qt::LeftButton);
    };
    typeAndCalculate("31 Jan 2025");
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(calculator.loanTerms().finalPaymentDate, QDate(2026, 1, 31));
    EXPECT_TRUE(resultsShown());

    type(calculator, "edloanperiod", "2");
    typeAndCalculate("31 Feb 2025");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text,
              QStringLiteral("'31 Feb 2025' is not a date: February 2025 has 28 days"));
    // The refused text leaves the date taken in the first round.
    EXPECT_EQ(date->date(), QDate(2025, 1, 31));
    // Not calculated: the loan is still the one of a year.
    EXPECT_EQ(calculator.loanTerms().paymentCount, 12);
}

// Focus starts in the amount box, so a single click both enters the date box and picks the part
// under the pointer, and typing then replaces only that part. The cases work on one date in turn:
// the day, then the month, then the year.
TEST_F(CalculatorWindowTest, OneClickInADatePartLetsTypingReplaceIt) {
    calculator.show();
    auto* date = in<QDateEdit>(calculator, "firstdate");
    QLineEdit* edit = date->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Clicks just right of the start of the part that begins at `position` of "15/1/2024".
    const auto clickAt = [&](int position) {
        // The cursor rectangle at `position` locates the part on screen; the cursor is put back at
        // 0 so only the click places it, and 3 pixels to the right keeps the click inside the
        // part.
        edit->setCursorPosition(position);
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit->setCursorPosition(0);
        QTest::mouseClick(edit, Qt::LeftButton, {}, cursor.center() + QPoint(3, 0));
    };
    struct Case {
        int position;
        const char* typed;
        QDate date;
    };
    const QList<Case> cases{{0, "20", QDate(2024, 1, 20)},
                            {3, "3", QDate(2024, 3, 20)},
                            {5, "2025", QDate(2025, 3, 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box(calculator, "edamount")->setFocus(Qt::TabFocusReason);
        clickAt(c.position);
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        EXPECT_EQ(date->date(), c.date);
    }
}

// Changing the frequency calculates nothing until a calculation has succeeded; after that each
// change recalculates, and pbclear returns to the first state.
TEST_F(CalculatorWindowTest, FrequencyChangeRecalculatesOnlyAfterASuccess) {
    calculator.show();
    type(calculator, "edamount", "200000");
    type(calculator, "edinterestrate", "7.5");
    type(calculator, "edloanperiod", "25");
    choose("cbfrequency", 0);
    EXPECT_TRUE(text("edpayment").isEmpty());
    EXPECT_FALSE(resultsShown());
    EXPECT_TRUE(messages.shown().isEmpty());

    choose("cbfrequency", 3);
    click(calculator, "pbpayment");
    EXPECT_EQ(text("edpayment"), "1477.98");
    choose("cbfrequency", 0);
    // Weekly over 25 years is 1,300 payments; 340.79 × 1300 − 200,000 gives 243,027, and the
    // label's 243,033.20 comes from the unrounded payment.
    EXPECT_EQ(text("edpayment"), "340.79");
    EXPECT_EQ(label(calculator, "lbinterest")->text(), "$243,033.20");
    EXPECT_EQ(cell(gridloan(), 1, 0), "7.750%");

    click(calculator, "pbclear");
    type(calculator, "edamount", "200000");
    choose("cbfrequency", 1);
    EXPECT_TRUE(text("edpayment").isEmpty());
    EXPECT_FALSE(resultsShown());
}

// One notch each way (120 in Qt's wheel delta units) over each closed list must leave its index,
// and so the boxes and results, unchanged.
TEST_F(CalculatorWindowTest, TheWheelNeverChangesAClosedList) {
    // After a calculation a changed frequency would recalculate at once.
    calculate({"200000", "7.5", "25", 0, 3, ""});
    for (const char* name : {"cbloanperiod", "cbfrequency"}) {
        SCOPED_TRACE(name);
        QComboBox* combo = list(name);
        const int before = combo->currentIndex();
        for (const int delta : {-120, 120}) {
            turnWheel(&calculator, combo->mapTo(&calculator, combo->rect().center()), delta);
            EXPECT_EQ(combo->currentIndex(), before) << delta;
        }
    }
    EXPECT_EQ(text("edloanperiod"), "25");
    EXPECT_EQ(text("edpayment"), "1477.98");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// With weekly payments 25 years becomes 25 × 52 = 1,300 payments and converts back to 25; 1,301
// payments is just over 25 years and is also shown as 25.
TEST_F(CalculatorWindowTest, PeriodUnitConvertsOnlyWhenTheUserChangesIt) {
    calculator.show();
    choose("cbfrequency", 0);
    type(calculator, "edloanperiod", "25");
    choose("cbloanperiod", 1);
    EXPECT_EQ(text("edloanperiod"), "1300");
    choose("cbloanperiod", 0);
    EXPECT_EQ(text("edloanperiod"), "25");
    choose("cbloanperiod", 1);
    type(calculator, "edloanperiod", "1301");
    choose("cbloanperiod", 0);
    EXPECT_EQ(text("edloanperiod"), "25");

    // An empty box stays empty.
    type(calculator, "edloanperiod", "");
    choose("cbloanperiod", 1);
    EXPECT_TRUE(text("edloanperiod").isEmpty());

    // A solved period switches the unit without converting the count.
    calculate({"100000", "6", "", 0, 3, "600"});
    EXPECT_EQ(text("edloanperiod"), "359");
    EXPECT_EQ(list("cbloanperiod")->currentText(), "Payments");
    EXPECT_TRUE(messages.shown().isEmpty());

    // A text that is not a whole number is reported and left as typed.
    type(calculator, "edloanperiod", "2.5");
    choose("cbloanperiod", 0);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, "'2.5' is not a valid integer value");
    EXPECT_EQ(text("edloanperiod"), "2.5");
}

// The rate control keeps its own position from 0 to 100, apart from the box: each step adds or
// takes 0.25 from the box's rate, and a step past either end changes neither.
TEST_F(CalculatorWindowTest, UpDownStepsTheRateWithinItsOwnCount) {
    calculator.show();
    auto* updown = in<UpDownControl>(calculator, "udrate");
    QToolButton* up = updown->upButton();
    QToolButton* down = updown->downButton();

    QTest::mouseClick(down, Qt::LeftButton); // the count is at its bottom: nothing happens
    EXPECT_TRUE(text("edinterestrate").isEmpty());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(text("edinterestrate"), "0.25");

    type(calculator, "edinterestrate", "7");
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(text("edinterestrate"), "7.5");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(text("edinterestrate"), "7.25");
    // The position counts steps: up from 0 to 1, typing 7 leaves it at 1, two ups reach 3 and one
    // down returns to 2.
    EXPECT_EQ(updown->position(), 2);

    // The count survives clearing and reopening, and stops at 100 without wrapping.
    click(calculator, "pbclear");
    calculator.close();
    calculator.show();
    EXPECT_EQ(updown->position(), 2);
    // 98 more steps take the position from 2 to 100.
    for (int i = 0; i < 98; ++i) {
        updown->stepUp();
    }
    type(calculator, "edinterestrate", "1");
    // At 100 the up click changes nothing, so the typed 1 stays.
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(updown->position(), 100);
    EXPECT_EQ(text("edinterestrate"), "1");

    // Stepping changes only the box, not the terms of the last calculation.
    calculate({"200000", "7.5", "25", 0, 3, ""});
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(text("edinterestrate"), "7.25");
    EXPECT_FLOAT_EQ(calculator.loanTerms().annualRatePercent, 7.5f);

    // A rate that is not a number is reported.
    type(calculator, "edinterestrate", "x");
    QTest::mouseClick(down, Qt::LeftButton);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().kind, MessageKind::Error);
    // After the error the text stays as typed.
    EXPECT_EQ(text("edinterestrate"), "x");
}

TEST_F(CalculatorWindowTest, UpAndDownKeysStepTheRateFromTheBoxOrTheControl) {
    calculator.show();
    QLineEdit* rate = box(calculator, "edinterestrate");
    auto* updown = in<UpDownControl>(calculator, "udrate");
    struct Press {
        QWidget* focus;
        Qt::Key key;
        const char* rate; // the box afterwards
    };
    // Up and Down act the same with focus in the box or on the control: the position goes 0, 1, 2,
    // 1, 2, 1, 0, and the last Down, already at the bottom, leaves the box at 0.
    const QList<Press> presses{
        {rate, Qt::Key_Down, ""}, // the count is at its bottom
        {rate, Qt::Key_Up, "0.25"},  {rate, Qt::Key_Up, "0.5"},      {updown, Qt::Key_Down, "0.25"},
        {updown, Qt::Key_Up, "0.5"}, {updown, Qt::Key_Down, "0.25"}, {rate, Qt::Key_Down, "0"},
        {updown, Qt::Key_Down, "0"},
    };
    for (const Press& press : presses) {
        press.focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(press.focus, press.key);
        EXPECT_EQ(text("edinterestrate"), QString::fromLatin1(press.rate))
            << press.focus->objectName().toStdString() << " " << press.key;
    }
    EXPECT_EQ(updown->position(), 0);

    // At the bottom a click leaves the typed rate as it is, and an arrow
    // clicked while typing leaves the focus in the box.
    type(calculator, "edinterestrate", "7");
    rate->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(updown->downButton(), Qt::LeftButton);
    EXPECT_EQ(text("edinterestrate"), "7");
    QTest::mouseClick(updown->upButton(), Qt::LeftButton);
    EXPECT_EQ(text("edinterestrate"), "7.25");
    // Clicking the arrow buttons does not take the focus away from the rate box.
    EXPECT_EQ(calculator.focusWidget(), rate);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CalculatorWindowTest, TheRateControlShowsAClearFrameWhenTabReachesIt) {
    calculator.show();
    // The focus frame drawn around the control, as measured by focusFrameContrast, must reach a
    // ratio of at least 3.
    EXPECT_GE(focusFrameContrast(in<UpDownControl>(calculator, "udrate")), 3.0);
}

TEST_F(CalculatorWindowTest, AmountBoxesRefuseLetters) {
    calculator.show();
    for (const char* name : {"edamount", "edpayment"}) {
        SCOPED_TRACE(name);
        // Characters that no number uses are dropped as each is typed: the letters, the comma and
        // the dollar sign go, leaving 20000.
        type(calculator, name, "2a0x0,0$0");
        EXPECT_EQ(text(name), "20000");
        // A leading space, a minus sign, a point and an exponent E all pass the filter, so text
        // that is not yet a valid amount can still be typed.
        type(calculator, name, " -1.5E3");
        EXPECT_EQ(text(name), " -1.5E3");
        QLineEdit* edit = box(calculator, name);
        edit->clear();
        edit->insert("12abc"); // a paste with letters is refused whole
        EXPECT_TRUE(edit->text().isEmpty());
    }
    // Typing into the payment box never touches the amount box.
    type(calculator, "edamount", "123");
    type(calculator, "edpayment", "4q5");
    EXPECT_EQ(text("edamount"), "123");
}

// Window size, title, column widths, panel heights, list items and the date format are compared
// with exact values.
TEST_F(CalculatorWindowTest, LayoutFollowsTheForm) {
    calculator.show();
    EXPECT_EQ(calculator.size(), QSize(376, 480));
    EXPECT_EQ(calculator.windowTitle(), "Loan / Mortgage Analysis");
    QTableView* grid = gridloan();
    const QList<int> widths{69, 96, 77, 93};
    for (int c = 0; c < widths.size(); ++c) {
        EXPECT_EQ(grid->columnWidth(c), widths.at(c));
    }
    EXPECT_EQ(in<QWidget>(calculator, "Panel1")->height(), 73);
    EXPECT_EQ(in<QWidget>(calculator, "panelfooter")->height(), 28);
    const QStringList units{list("cbloanperiod")->itemText(0), list("cbloanperiod")->itemText(1)};
    EXPECT_EQ(units, (QStringList{"Years", "Payments"}));
    QStringList frequencies;
    for (int i = 0; i < list("cbfrequency")->count(); ++i) {
        frequencies << list("cbfrequency")->itemText(i);
    }
    EXPECT_EQ(frequencies, (QStringList{"Weekly", "Fortnightly", "4 Weekly", "Monthly"}));
    EXPECT_EQ(in<QDateEdit>(calculator, "firstdate")->displayFormat(), "d/M/yyyy");
    EXPECT_TRUE(in<QDateEdit>(calculator, "firstdate")->calendarPopup());
    // Tab reaches it, so the keyboard can calculate; a click leaves the focus in the box.
    EXPECT_EQ(button(calculator, "pbpayment")->focusPolicy(), Qt::TabFocus);
}
