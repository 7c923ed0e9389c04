/*
 * Checks the additional-features window opened from the calculator. It must show the loan last
 * calculated successfully, recalculate with an offset balance, a deposit and an extra payment, and
 * refuse offsets the loan cannot take. Each test first calculates a loan in the calculator window
 * and then runs its checks inside openFeatures, which clicks pbadditional and runs the checks
 * while the features window is up. The helpers read the six updated-result labels in a fixed order
 * and require the four offset-line labels to show or hide together. Boxes typed in the features
 * window persist between openings, while its original-loan labels follow the calculator.
 */
#include "LoanWindowsFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

class FeaturesWindowTest : public LoanWindows {
protected:
    // Calculates the home loan and opens the features window for `inside`.
    void openFeatures(const std::function<void()>& inside) {
        // The opening click and the checks go to whileModal separately, so the checks run while
        // the window opened by pbadditional is up rather than after it closes.
        whileModal(
            additional, [&] { click(calculator, "pbadditional"); }, inside);
    }
    // An empty string clears a box, so each case sets all three boxes afresh.
    void enterFeatures(const QString& offset, const QString& deposit, const QString& extra) {
        type(additional, "edoffset", offset);
        type(additional, "edoffsetsavings", deposit);
        type(additional, "edamount", extra);
    }
    // Gives the updated period and date, the offset period and date, the new interest and the
    // saved interest, in that order; tests compare a prefix with mid when only the first labels
    // matter.
    QStringList updated() {
        QStringList texts;
        for (const char* name : {"lbupdatedperiod", "lbupdateddate", "lboffsetperiod",
                                 "lboffsetdate", "lbupdatedinterest", "lbsavedinterest"}) {
            texts << label(additional, name)->text();
        }
        return texts;
    }
    // The offset period value sets the expected state; its label, the date label and the date must
    // match it, and each mismatch is reported by name.
    bool offsetLabelsShown() {
        const bool shown = !label(additional, "lboffsetperiod")->isHidden();
        for (const char* name : {"lboffsetperiodlabel", "lboffsetdatelabel", "lboffsetdate"}) {
            EXPECT_EQ(!label(additional, name)->isHidden(), shown) << name;
        }
        return shown;
    }
};

// Opening puts the focus in the offset box, and the amortise button stays hidden until a first
// recalculation.
TEST_F(FeaturesWindowTest, ShowsTheLoanAsCalculated) {
    calculate(kHomeLoan);
    openFeatures([&] {
        QStringList original;
        for (const char* name :
             {"lboriginalamount", "lboriginalrate", "lboriginalperiod", "lboriginalfrequency",
              "lboriginalpayment", "lboriginalinterest", "lbfinaldate"}) {
            original << label(additional, name)->text();
        }
        EXPECT_EQ(original, (QStringList{"$200,000.00", "7.500%", "25 Years", "Monthly",
                                         "$1,477.98", "$243,394.72", "15/1/2049"}));
        EXPECT_TRUE(button(additional, "pbamortise")->isHidden());
        EXPECT_FALSE(offsetLabelsShown());
        EXPECT_EQ(additional.focusWidget(), box(additional, "edoffset"));
    });
}

TEST_F(FeaturesWindowTest, AFailedCalculationLeavesTheLoanLastCalculated) {
    calculate(kHomeLoan);
    // A payment below one month's interest on the new amount cannot repay it.
    type(calculator, "edamount", "500000");
    type(calculator, "edloanperiod", "");
    type(calculator, "edpayment", "400");
    click(calculator, "pbpayment");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "One or more values entered are invalid");
    // The loan terms and the features window still hold the 200,000 loan over 300 payments.
    EXPECT_EQ(calculator.loanTerms().loanAmount, 200000.0f);
    EXPECT_EQ(calculator.loanTerms().paymentCount, 300);
    EXPECT_EQ(calculator.loanTerms().solvedField, SolvedField::Period);
    openFeatures([&] {
        QStringList original;
        for (const char* name : {"lboriginalamount", "lboriginalperiod", "lboriginalpayment",
                                 "lboriginalinterest", "lbfinaldate"}) {
            original << label(additional, name)->text();
        }
        EXPECT_EQ(original, (QStringList{"$200,000.00", "25 Years", "$1,477.98", "$243,394.72",
                                         "15/1/2049"}));
    });
}

// A solved period appears as a payment count with its unit, and the interest as 600 × 359 −
// 100,000.
TEST_F(FeaturesWindowTest, ShowsASolvedPeriodAsPayments) {
    calculate({"100000", "6", "", 0, 3, "600"});
    openFeatures([&] {
        EXPECT_EQ(label(additional, "lboriginalperiod")->text(), "359 Payments");
        EXPECT_EQ(label(additional, "lboriginalinterest")->text(), "$115,400.00");
    });
}

// The new total and the interest saved always add up to the original 243,394.72: 100,634.89 +
// 142,759.83 and 158,938.94 + 84,455.78. The offset lines show when an offset balance or a deposit
// puts money in the offset account, and not when both are empty or zero.
TEST_F(FeaturesWindowTest, RecalculatesTheWorkedFeatures) {
    struct Case {
        QString offset, deposit, extra;
        QStringList labels;
        bool offsetShown; // the "exceeds" lines, which describe an offset balance
    };
    // The total interest is the sum of the Loan Report's interest rows and the
    // interest saved the difference of the two totals shown, both to the cent
    // (seven digits showed 100,634.90 and 142,759.80).
    const QList<Case> cases{
        {"20000",
         "200",
         "100",
         {"191 periods", "15/12/2039", "161 periods", "15/6/2037", "$100,634.89", "$142,759.83"},
         true},
        {"20000",
         "",
         "",
         {"243 periods", "15/4/2044", "230 periods", "15/3/2043", "$158,938.94", "$84,455.78"},
         true},
        // No money ever in the offset account: no line about it.
        {"", "", "100", {"253 periods", "15/2/2045", "", ""}, false},
        {"0", "", "100", {"253 periods", "15/2/2045", "", ""}, false},
        {"", "50", "", {"283 periods", "15/8/2047"}, true},
        {"", "0", "", {"300 periods", "15/1/2049", "", ""}, false},
    };
    calculate(kHomeLoan);
    openFeatures([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.labels.first().toStdString());
            enterFeatures(c.offset, c.deposit, c.extra);
            click(additional, "pbpayment");
            EXPECT_TRUE(messages.shown().isEmpty());
            // The deposit-only case lists two labels, so only its period and date are compared.
            EXPECT_EQ(updated().mid(0, c.labels.size()), c.labels);
            EXPECT_EQ(offsetLabelsShown(), c.offsetShown);
            EXPECT_FALSE(button(additional, "pbamortise")->isHidden());
        }
        // The last case keeps the full 300 periods, yet the two totals still differ by 12 cents.
        EXPECT_EQ(label(additional, "lbsavedinterest")->text(), "$0.12");
    });
}

TEST_F(FeaturesWindowTest, ALoanWithoutWholePaymentsSaysSoInsteadOfANegativeInterest) {
    // The payment repays the loan within its first period.
    calculate({"100", "6", "", 0, 3, "500"});
    ASSERT_EQ(box(calculator, "edloanperiod")->text(), "0");
    messages.clear();
    openFeatures([&] {
        EXPECT_EQ(label(additional, "lboriginalinterest")->text(), "No whole payments");
        for (const QString& extra : {QString(), QStringLiteral("10")}) {
            SCOPED_TRACE(extra.toStdString());
            enterFeatures("", "", extra);
            click(additional, "pbpayment");
            EXPECT_TRUE(messages.shown().isEmpty());
            EXPECT_EQ(updated(), (QStringList{"No whole payments", "", "", "", "$0.00", "$0.00"}));
            EXPECT_FALSE(offsetLabelsShown());
        }
    });
}

// An offset equal to or above the 200,000 loan is refused, as is a number written with a space;
// each refusal keeps the labels and the amortise button from the last accepted recalculation.
TEST_F(FeaturesWindowTest, RefusedOffsetKeepsTheEarlierResults) {
    calculate(kHomeLoan);
    openFeatures([&] {
        enterFeatures("20000", "", "");
        click(additional, "pbpayment");
        const QStringList before = updated();
        for (const QString& offset : {QStringLiteral("200000"), QStringLiteral("250000")}) {
            type(additional, "edoffset", offset);
            click(additional, "pbpayment");
        }
        ASSERT_EQ(messages.shown().size(), 2);
        for (const auto& shown : messages.shown()) {
            EXPECT_EQ(shown.kind, MessageKind::Error);
            EXPECT_EQ(shown.text,
                      "The Offset Amount cannot be greater than or equal to the Loan Amount");
        }
        EXPECT_EQ(updated(), before);
        EXPECT_FALSE(button(additional, "pbamortise")->isHidden());

        messages.clear();
        type(additional, "edoffset", "20 000");
        click(additional, "pbpayment");
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().at(0).text, "'20 000' is not a valid floating point value");
        EXPECT_EQ(updated(), before);
    });
}

TEST_F(FeaturesWindowTest, LoanReportRefusesWhatRecalculateRefuses) {
    calculate(kHomeLoan);
    openFeatures([&] {
        enterFeatures("20000", "", "");
        click(additional, "pbpayment");
        const QStringList before = updated();
        struct Case {
            const char* offset;
            QString message;
        };
        // 1e30 is refused with the general message rather than the offset one.
        const QList<Case> cases{
            {"250000", "The Offset Amount cannot be greater than or equal to the Loan Amount"},
            {"200000", "The Offset Amount cannot be greater than or equal to the Loan Amount"},
            {"1e30", "One or more values entered are invalid"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.offset);
            messages.clear();
            type(additional, "edoffset", QString::fromLatin1(c.offset));
            click(additional, "pbpayment");
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown().at(0).text, c.message);

            // The button stays, but the report never opens on refused figures.
            bool opened = false;
            // The zero-delay timer fires at the next event processing, inside the report's own
            // loop if it opened modally or in processEvents below; it records whether the report
            // was visible and closes it so the click cannot block.
            QTimer::singleShot(0, &report, [&] {
                opened = report.isVisible();
                report.close();
            });
            click(additional, "pbamortise");
            QCoreApplication::processEvents();
            EXPECT_FALSE(opened);
            // Pressing amortise repeats the same refusal as a second message.
            ASSERT_EQ(messages.shown().size(), 2);
            EXPECT_EQ(messages.shown().at(1).kind, MessageKind::Error);
            EXPECT_EQ(messages.shown().at(1).text, c.message);
            EXPECT_EQ(updated(), before);
            EXPECT_FALSE(button(additional, "pbamortise")->isHidden());
        }
    });
}

TEST_F(FeaturesWindowTest, KeepsItsBoxesBetweenOpeningsWhileTheOriginalLoanFollows) {
    calculate(kHomeLoan);
    openFeatures([&] {
        enterFeatures("20000", "", "");
        click(additional, "pbpayment");
    });
    // With 1.5 times the amount at the same rate and period, the payment becomes 1.5 × 1477.98 =
    // 2,216.97.
    type(calculator, "edamount", "300000");
    click(calculator, "pbpayment");
    openFeatures([&] {
        EXPECT_EQ(box(additional, "edoffset")->text(), "20000");
        // The updated labels still hold the result computed for the 200,000 loan; only the
        // original-loan labels follow the new calculation.
        EXPECT_EQ(label(additional, "lbupdatedperiod")->text(), "243 periods");
        EXPECT_TRUE(offsetLabelsShown());
        EXPECT_FALSE(button(additional, "pbamortise")->isHidden());
        EXPECT_EQ(label(additional, "lboriginalamount")->text(), "$300,000.00");
        EXPECT_EQ(label(additional, "lboriginalpayment")->text(), "$2,216.97");

        // pbclear empties the boxes and results, hides the offset lines and the amortise button,
        // and leaves the focus in the extra-payment box, not in the offset box where opening puts
        // it.
        click(additional, "pbclear");
        for (const char* name : {"edoffset", "edoffsetsavings", "edamount"}) {
            EXPECT_TRUE(box(additional, name)->text().isEmpty()) << name;
        }
        for (const QString& text : updated()) {
            EXPECT_TRUE(text.isEmpty());
        }
        EXPECT_FALSE(offsetLabelsShown());
        EXPECT_TRUE(button(additional, "pbamortise")->isHidden());
        EXPECT_EQ(label(additional, "lboriginalamount")->text(), "$300,000.00");
        EXPECT_EQ(additional.focusWidget(), box(additional, "edamount"));
    });
}

TEST_F(FeaturesWindowTest, LayoutFollowsTheForm) {
    // Checked without opening the window, from the widget's own size, titles and button text.
    EXPECT_EQ(additional.size(), QSize(629, 460));
    EXPECT_EQ(additional.windowTitle(), "Additional Loan Features");
    EXPECT_EQ(in<QWidget>(additional, "Panel1")->height(), 92);
    EXPECT_EQ(in<QWidget>(additional, "panelfooter")->height(), 28);
    EXPECT_EQ(button(additional, "pbexit")->text(), "<< Back");
    // Tab reaches it, so the keyboard can calculate; a click leaves the focus in the box.
    EXPECT_EQ(button(additional, "pbpayment")->focusPolicy(), Qt::TabFocus);
}
