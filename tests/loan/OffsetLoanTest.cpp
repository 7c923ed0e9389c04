/*
 * Tests the recalculation of a solved loan when an offset balance, a savings deposit and an extra
 * payment are typed as three texts. Each test first solves a loan through the fixture, which fills
 * terms, first and regional. It then calls recalculateFeatures with those texts and checks the
 * status, the outcome figures and the label texts. The OffsetLoanStep tests drive single periods:
 * charge returns a period's interest, offset interest and principal and adds any deposit to the
 * savings it is given, and payOff takes the principal off the balance.
 */
#include "loan/OffsetLoan.h"

#include "LoanFixture.h"
#include "loan/LoanFormats.h"

namespace {

class OffsetLoanTest : public LoanFixture {
protected:
    // Reads terms, first and regional from the fixture, so a loan must be solved before this is
    // called.
    RecalculateResult recalculate(const char* offset, const char* deposit, const char* extra) {
        const FeatureTexts texts{QString::fromUtf8(offset), QString::fromUtf8(deposit),
                                 QString::fromUtf8(extra)};
        return recalculateFeatures(texts, terms, first, terms.daysPerPeriod, regional);
    }
};

// One parameter row: the typed texts, the payoff and offset periods and dates expected, and the
// interest labels as grouped amounts.
struct FeatureCase {
    const char* offset;
    const char* deposit;
    const char* extra;
    std::int32_t payoffPeriod;
    QDate newFinalDate;
    // With no offset balance this equals the payoff period (253 and 253, 300 and 300 below),
    // though the labels stay hidden.
    std::int32_t offsetExceedsPeriod;
    QDate offsetExceedsDate;
    const char* totalInterest; // as shown, grouped, without the currency form
    const char* interestSaved;
    bool offsetShown; // the "exceeds" labels, only with money in the offset account
};

class FeatureCasesTest : public OffsetLoanTest,
                         public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(FeatureCasesTest, OnTheStandardLoan) {
    solveStandardLoan();
    const FeatureCase c = GetParam();
    const RecalculateResult result = recalculate(c.offset, c.deposit, c.extra);
    ASSERT_EQ(result.status, RecalculateStatus::Ok) << result.message.toStdString();
    const FeatureOutcome& o = result.outcome;
    EXPECT_EQ(o.payoffPeriod, c.payoffPeriod);
    EXPECT_EQ(o.newFinalDate, c.newFinalDate);
    EXPECT_EQ(o.offsetExceedsPeriod, c.offsetExceedsPeriod);
    EXPECT_EQ(o.offsetExceedsDate, c.offsetExceedsDate);
    const FeatureLabels& l = result.labels;
    // Both period labels use the same "%1 periods" form, so 191 reads "191 periods".
    EXPECT_EQ(l.updatedPeriod, QStringLiteral("%1 periods").arg(c.payoffPeriod));
    EXPECT_EQ(l.updatedDate, regional.shortDate(c.newFinalDate));
    EXPECT_EQ(l.offsetLabelsVisible, c.offsetShown);
    if (c.offsetShown) {
        EXPECT_EQ(l.offsetPeriod, QStringLiteral("%1 periods").arg(c.offsetExceedsPeriod));
        EXPECT_EQ(l.offsetDate, regional.shortDate(c.offsetExceedsDate));
    } else {
        EXPECT_TRUE(l.offsetPeriod.isEmpty());
        EXPECT_TRUE(l.offsetDate.isEmpty());
    }
    // An empty expected text skips the check: the first character is then the terminator, as in
    // the rows with no offset balance.
    if (*c.totalInterest) {
        EXPECT_EQ(l.updatedInterest, money(c.totalInterest));
    }
    if (*c.interestSaved) {
        EXPECT_EQ(l.savedInterest, money(c.interestSaved));
    }
}

// The total interest is the sum of the periods' interest as the Loan Report
// shows it, to the cent, and the interest saved the difference of the two
// totals the window shows (seven digits showed 100,634.90 and 142,759.80; a
// single-precision sum made 158,938.86 of the 158,938.94 the rows add up to).
INSTANTIATE_TEST_SUITE_P(
    Features, FeatureCasesTest,
    ::testing::Values(FeatureCase{"20000", "200", "100", 191, QDate(2039, 12, 15), 161,
                                  QDate(2037, 6, 15), "100,634.89", "142,759.83", true},
                      FeatureCase{"20000", "", "", 243, QDate(2044, 4, 15), 230, QDate(2043, 3, 15),
                                  "158,938.94", "84,455.78", true},
                      // No offset balance: the offset test holds in every period, but there
                      // is no offset to show it for.
                      FeatureCase{"", "", "100", 253, QDate(2045, 2, 15), 253, QDate(2045, 2, 15),
                                  "", "", false},
                      // A typed 0 counts as a feature; the single-precision run differs by cents.
                      FeatureCase{"", "0", "", 300, QDate(2049, 1, 15), 300, QDate(2049, 1, 15), "",
                                  "0.12", false}));

// Beyond seven integer digits the window's labels take the scientific form,
// the updated total as the original one beside it.
TEST_F(OffsetLoanTest, TotalsOfALargeLoanTakeTheLabelsForm) {
    // A loan of 1e8 at 7.5% over 25 years makes interest totals past seven integer digits.
    ASSERT_TRUE(solve("1e8", "7.5", "25", "").ok());
    const RecalculateResult result = recalculate("1000000", "", "");
    ASSERT_EQ(result.status, RecalculateStatus::Ok);
    // The original total is checked as well, so both interest labels end in the same E8 exponent
    // form. The saved amount still starts with the currency sign.
    EXPECT_TRUE(MoneyLabelFormat(terms.totalInterest, regional).endsWith(QStringLiteral("E8")));
    EXPECT_TRUE(result.labels.updatedInterest.endsWith(QStringLiteral("E8")))
        << result.labels.updatedInterest.toStdString();
    EXPECT_TRUE(result.labels.savedInterest.startsWith(u'$'))
        << result.labels.savedInterest.toStdString();
}

// With only an extra payment the total interest falls below the solved total, so the saving is
// positive.
TEST_F(OffsetLoanTest, ExtraPaymentAloneSavesInterest) {
    solveStandardLoan();
    const RecalculateResult result = recalculate("", "", "100");
    ASSERT_EQ(result.status, RecalculateStatus::Ok);
    EXPECT_GT(result.outcome.interestSaved, 0);
    EXPECT_LT(result.outcome.totalInterest, terms.totalInterest);
}

TEST_F(OffsetLoanTest, SmallLoanWithAnOffset) {
    solveSmallLoan();
    const RecalculateResult result = recalculate("200", "", "");
    ASSERT_EQ(result.status, RecalculateStatus::Ok);
    EXPECT_EQ(result.outcome.payoffPeriod, 3);
    EXPECT_EQ(result.labels.updatedInterest, money("14.01"));
    EXPECT_EQ(result.labels.savedInterest, money("6.06"));
}

TEST_F(OffsetLoanTest, StepChargesInterestOnTheLoanLessTheOffset) {
    solveSmallLoan();
    LoanFeatures features;
    features.offsetBalance = 200;
    const OffsetLoanStep step(terms.ratePerPeriod, terms.payment, features);
    float balance = terms.loanAmount;
    float savings = features.offsetBalance;
    const float interests[] = {8.00f, 4.68f, 1.33f};
    for (int k = 0; k < 3; ++k) {
        const OffsetLoanStep::Period p = step.charge(balance, savings);
        EXPECT_NEAR(p.interest, interests[k], 0.005) << k;
        // The offset interest is the rate on the unchanging 200 each period, about 2.00. It is
        // computed in double and narrowed to float, so exact equality holds.
        EXPECT_EQ(p.offsetInterest, static_cast<float>(200 * double(terms.ratePerPeriod)));
        // payOff is true only in the third period, the one that brings the balance to zero.
        EXPECT_EQ(OffsetLoanStep::payOff(balance, p.principal), k == 2);
    }
    EXPECT_EQ(balance, 0.0f);
}

// The deposit joins the savings after the period's interest is set. The first charge earns no
// offset and leaves 100. The second earns 100 × 1% = 1.00 and leaves 200.
TEST_F(OffsetLoanTest, DepositEarnsItsOffsetFromTheNextPeriod) {
    solveSmallLoan();
    LoanFeatures features;
    features.savingsDeposit = 100;
    features.depositInUse = true;
    const OffsetLoanStep step(terms.ratePerPeriod, terms.payment, features);
    float savings = 0;
    EXPECT_EQ(step.charge(1000, savings).offsetInterest, 0.0f);
    EXPECT_EQ(savings, 100.0f);
    EXPECT_EQ(step.charge(1000, savings).offsetInterest, 1.0f);
    EXPECT_EQ(savings, 200.0f);
}

// An offset equal to the 200,000 loan is refused as well as one above it, and nothing is shown.
TEST_F(OffsetLoanTest, OffsetNotBelowTheLoanIsRefused) {
    solveStandardLoan();
    for (const char* offset : {"200000", "250000"}) {
        const RecalculateResult result = recalculate(offset, "", "");
        EXPECT_EQ(result.status, RecalculateStatus::Refused);
        EXPECT_EQ(result.message, QStringLiteral("The Offset Amount cannot be greater than or "
                                                 "equal to the Loan Amount"));
        EXPECT_FALSE(result.showResults());
    }
}

// Text with a currency sign is an Error whose message quotes the text. "1e30" parses as a number
// but is Refused instead.
TEST_F(OffsetLoanTest, TextThatIsNotANumberNamesTheText) {
    solveStandardLoan();
    const RecalculateResult result = recalculate("20000", "$200", "");
    EXPECT_EQ(result.status, RecalculateStatus::Error);
    EXPECT_EQ(result.message, QStringLiteral("'$200' is not a valid floating point value"));
    EXPECT_EQ(recalculate("", "", "1e30").status, RecalculateStatus::Refused);
}

// Three blank boxes give the NoFeatures status: the labels show the solved loan of 300 periods
// with its total interest and a saving of 0.00.
TEST_F(OffsetLoanTest, ThreeBlankBoxesShowTheLoanAsCalculated) {
    solveStandardLoan();
    const RecalculateResult result = recalculate("", "", "");
    EXPECT_EQ(result.status, RecalculateStatus::NoFeatures);
    EXPECT_TRUE(result.showResults());
    EXPECT_EQ(result.labels.updatedPeriod, QStringLiteral("300 periods (no features)"));
    EXPECT_EQ(result.labels.updatedDate, regional.shortDate(QDate(2049, 1, 15)));
    EXPECT_EQ(result.labels.updatedInterest, money("243,394.72"));
    EXPECT_EQ(result.labels.savedInterest, money("0.00"));
    EXPECT_FALSE(result.labels.offsetLabelsVisible);
}

// A payoffPeriod of 0 means the loan is not cleared, and the final date stays at the last
// scheduled payment.
TEST_F(OffsetLoanTest, ALoanNotPaidOffWithinItsPeriodsSaysSo) {
    solveStandardLoan();
    // A negative offset balance adds interest; the loan outlasts its 300 periods.
    const RecalculateResult result = recalculate("-10000", "", "");
    ASSERT_EQ(result.status, RecalculateStatus::Ok);
    EXPECT_EQ(result.outcome.payoffPeriod, 0);
    EXPECT_EQ(result.outcome.newFinalDate, QDate(2049, 1, 15));
    EXPECT_EQ(result.labels.updatedPeriod, QStringLiteral("Not paid off in 300 periods"));
    EXPECT_EQ(result.labels.updatedDate,
              QStringLiteral("Not paid off by ") + regional.shortDate(QDate(2049, 1, 15)));
    EXPECT_LT(result.outcome.interestSaved, 0);
}

// The 199,000 offset plus the first 2,000 deposit already passes the 200,000 loan. The period is
// then 0 with no valid date, and the labels name the first period and its date.
TEST_F(OffsetLoanTest, AnOffsetAboveTheLoanFromTheFirstDeposit) {
    solveStandardLoan();
    const RecalculateResult result = recalculate("199000", "2000", "");
    ASSERT_EQ(result.status, RecalculateStatus::Ok);
    EXPECT_EQ(result.outcome.offsetExceedsPeriod, 0);
    EXPECT_FALSE(result.outcome.offsetExceedsDate.isValid());
    EXPECT_EQ(result.labels.offsetPeriod, QStringLiteral("From the first period"));
    EXPECT_EQ(result.labels.offsetDate, regional.shortDate(QDate(2024, 2, 15)));
}

// A loan of 100 with a payment of 500 solves to no payments and a negative total interest. Both a
// blank and a typed extra payment then show "No whole payments" with zero amounts.
TEST_F(OffsetLoanTest, ALoanWithoutWholePaymentsSaysSo) {
    ASSERT_TRUE(solve("100", "6", "", "500").ok());
    ASSERT_EQ(terms.paymentCount, 0);
    ASSERT_LT(terms.totalInterest, 0);
    for (const char* extra : {"", "10"}) {
        SCOPED_TRACE(extra);
        const RecalculateResult result = recalculate("", "", extra);
        ASSERT_TRUE(result.showResults()) << result.message.toStdString();
        EXPECT_EQ(result.labels.updatedPeriod, QStringLiteral("No whole payments"));
        EXPECT_TRUE(result.labels.updatedDate.isEmpty());
        EXPECT_EQ(result.labels.updatedInterest, money("0.00"));
        EXPECT_EQ(result.labels.savedInterest, money("0.00"));
        EXPECT_FALSE(result.labels.offsetLabelsVisible);
    }
    // An offset balance it cannot have is still refused.
    EXPECT_EQ(recalculate("100", "", "").status, RecalculateStatus::Refused);
}

// 200,000 monthly payments run past the last representable date, so recalculation is refused
// before any schedule is run.
TEST_F(OffsetLoanTest, TermsTooLongForTheDateAreRefused) {
    solveStandardLoan();
    terms.paymentCount = 200000; // as a failed calculation may leave them
    const RecalculateResult result = recalculate("1000", "", "");
    EXPECT_EQ(result.status, RecalculateStatus::Refused);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("The loan is too long")));
}

} // namespace
