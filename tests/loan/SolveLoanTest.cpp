/*
 * Tests the loan solver, which takes four box texts (amount, rate, period, payment) with a period
 * unit, a frequency index and a first payment date, and gives back the solved field, new box texts
 * and the stored terms, or a refusal. The fixture's solve helper builds the inputs, passes in the
 * terms left by the previous call along with the regional settings, and then stores back either
 * the new terms or those read before a refusal. Calls within one test therefore build on each
 * other, and some cases depend on that. The cases cover which blank gets solved, sign handling,
 * locale formats, each kind of refusal with its message, and how far the terms are updated before
 * a failure.
 */
#include "loan/SolveLoan.h"

#include "common/RegionalSettings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The message expected whenever a RefusalCase leaves its own message empty.
const QString kInvalid = QStringLiteral("One or more values entered are invalid");

class SolveLoanTest : public ::testing::Test {
protected:
    // Defaults to a period in years at the monthly frequency. The first payment date always comes
    // from the fixture's first field.
    SolveOutcome solve(const char* amount, const char* rate, const char* period,
                       const char* payment, PeriodUnit unit = PeriodUnit::Years,
                       int frequency = LoanFrequency::kMonthlyIndex) {
        LoanInputs in;
        in.amountText = QString::fromUtf8(amount);
        in.rateText = QString::fromUtf8(rate);
        in.periodText = QString::fromUtf8(period);
        in.paymentText = QString::fromUtf8(payment);
        in.unit = unit;
        in.frequencyIndex = frequency;
        in.firstPaymentDate = first;
        // The terms passed in are whatever the last call left. With every box filled, the solver
        // repeats the field it solved last, so the order of calls within a test matters.
        SolveOutcome out = solveLoan(in, terms, regional);
        // The terms as the calculation leaves them stored: the new ones, or
        // those read before a refusal.
        terms = out.ok() ? out->loan.terms : out.error().partlyRead;
        return out;
    }

    // Point decimals, comma grouping and a $ prefix, as the expected labels show.
    // CommaDecimalLocale replaces this before it calls solve.
    RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    QDate first{2024, 1, 15};
    // Starts default-constructed, so the first solve in a test has no earlier solved field to
    // repeat.
    LoanTerms terms;
};

TEST_F(SolveLoanTest, SolvesThePayment) {
    const SolveOutcome out = solve("200000", "7.5", "25", "");
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    EXPECT_EQ(out.solvedField, SolvedField::Payment);
    // 25 years × 12 = 300 payments, and 7.5 / 100 / 12 = 0.00625 per period.
    EXPECT_EQ(terms.paymentCount, 300);
    EXPECT_EQ(terms.ratePerPeriod, 0.00625f);
    EXPECT_EQ(out->paymentText, QStringLiteral("1477.98"));
    EXPECT_EQ(terms.totalInterest, 243394.72f);
    // Shown to the cent of the value held (seven digits showed 243,394.70).
    EXPECT_EQ(out->interestLabel, QStringLiteral("$243,394.72"));
    EXPECT_EQ(out->amountText, QStringLiteral("200000"));
    EXPECT_EQ(out->periodText, QStringLiteral("25"));
    EXPECT_EQ(out->unit, PeriodUnit::Years);
    EXPECT_EQ(terms.finalPaymentDate, QDate(2049, 1, 15));
    EXPECT_EQ(terms.paymentsPerYear, 12);
    // A monthly loan stores -1 here, while a weekly one stores 7 (see
    // RefusalsLeaveThePartlyUpdatedTerms).
    EXPECT_EQ(terms.daysPerPeriod, -1);
    EXPECT_TRUE(out.message().isEmpty());
}

TEST_F(SolveLoanTest, SolvesATruncatedPeriod) {
    // 0.5% a month on 100,000 with 600 paid a month needs ln 6 / ln 1.005 ≈ 359.26 payments,
    // truncated to 359. Interest is 359 × 600 − 100,000 = 115,400, and the period comes back in
    // payments.
    const SolveOutcome out = solve("100000", "6", "", "600");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.solvedField, SolvedField::Period);
    EXPECT_EQ(out->periodText, QStringLiteral("359"));
    EXPECT_EQ(out->unit, PeriodUnit::Payments);
    EXPECT_EQ(out->interestLabel, QStringLiteral("$115,400.00"));
    EXPECT_EQ(terms.paymentCount, 359);
}

TEST_F(SolveLoanTest, PaymentJustAboveTheSinglePrecisionInterestGivesALongPeriod) {
    // 500 is exactly one month's interest at 0.5%, which the refusals reject at 499 and below. The
    // float rate per period lands just under 0.005, so 500 still pays a little principal, and the
    // period comes out at 3,532.
    const SolveOutcome out = solve("100000", "6", "", "500");
    ASSERT_TRUE(out.ok());
    EXPECT_LT(double(terms.ratePerPeriod), 0.005);
    EXPECT_EQ(out->periodText, QStringLiteral("3532"));
}

TEST_F(SolveLoanTest, SolvesTheAmount) {
    // 1,000 a month over 240 months at 5%. Interest is 240 × 1,000 − 151,525.31 = 88,474.69.
    const SolveOutcome out = solve("", "5", "20", "1000");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.solvedField, SolvedField::Amount);
    // The amount held, 151525.3125, to the cent (seven digits showed 151525.30).
    EXPECT_EQ(out->amountText, QStringLiteral("151525.31"));
    EXPECT_EQ(out->interestLabel, QStringLiteral("$88,474.69"));
    EXPECT_EQ(terms.paymentCount, 240);
}

TEST_F(SolveLoanTest, BlankRateMeansNoInterest) {
    // A blank rate counts as 0: 12,000 / 12 = 1,000 a month. Below that, 1,000 / 300 = 3.33
    // payments truncates to 3.
    ASSERT_TRUE(solve("12000", "", "1", "").ok());
    EXPECT_EQ(terms.ratePerPeriod, 0.0f);
    EXPECT_EQ(terms.payment, 1000.0f);
    EXPECT_EQ(terms.totalInterest, 0.0f);
    const SolveOutcome period = solve("1000", "", "", "300");
    ASSERT_TRUE(period.ok());
    EXPECT_EQ(period->periodText, QStringLiteral("3"));
}

TEST_F(SolveLoanTest, SeveralBlanksSolvePaymentBeforePeriodBeforeAmount) {
    // The payment is solved whenever its box is blank. Otherwise a blank period is solved, and the
    // amount only when it is the one box left.
    EXPECT_EQ(solve("", "5", "", "").solvedField, SolvedField::Payment);
    EXPECT_EQ(solve("", "5", "", "100").solvedField, SolvedField::Period);
    // Amount and payment blank: the payment, from an amount of 0.
    const SolveOutcome out = solve("", "5", "10", "");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->paymentText, QStringLiteral("0.00"));
}

TEST_F(SolveLoanTest, WithEveryBoxFilledTheLastSolvedFieldIsSolvedAgain) {
    // The first call stores Payment as the solved field, so the second ignores the typed 1477.98
    // and solves again. Because the payment scales with the amount, 1477.98 × 1.25 = 1847.475
    // gives 1847.48.
    ASSERT_TRUE(solve("200000", "7.5", "25", "").ok());
    const SolveOutcome out = solve("250000", "7.5", "25", "1477.98");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.solvedField, SolvedField::Payment);
    EXPECT_EQ(out->paymentText, QStringLiteral("1847.48"));
}

TEST_F(SolveLoanTest, FirstCalculationWithEveryBoxFilledSolvesThePayment) {
    // With no earlier solve stored, the typed 999 is overwritten by the solved payment.
    const SolveOutcome out = solve("200000", "7.5", "25", "999");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.solvedField, SolvedField::Payment);
    EXPECT_EQ(out->paymentText, QStringLiteral("1477.98"));
    EXPECT_EQ(terms.solvedField, SolvedField::Payment);
}

TEST_F(SolveLoanTest, AMinusSignChangesNoResult) {
    const SolveOutcome negativeAmount = solve("-200000", "7.5", "25", "");
    ASSERT_TRUE(negativeAmount.ok());
    // The amount is stored without its sign, and the payment below is stored the same way, as 600.
    EXPECT_EQ(terms.loanAmount, 200000.0f);
    EXPECT_EQ(negativeAmount->paymentText, QStringLiteral("1477.98"));
    EXPECT_EQ(negativeAmount->interestLabel, QStringLiteral("$243,394.72"));
    const SolveOutcome negativePayment = solve("100000", "6", "", "-600");
    EXPECT_EQ(negativePayment->periodText, QStringLiteral("359"));
    EXPECT_EQ(terms.payment, 600.0f);
}

TEST_F(SolveLoanTest, OtherFrequenciesAndPaymentsUnit) {
    // Frequency index 0 is weekly: 25 × 52 = 1,300 payments, the last one 1,300 × 7 days after the
    // first.
    const SolveOutcome weekly = solve("200000", "7.5", "25", "", PeriodUnit::Years, 0);
    ASSERT_TRUE(weekly.ok());
    EXPECT_EQ(terms.paymentCount, 1300);
    EXPECT_EQ(terms.paymentsPerYear, 52);
    EXPECT_EQ(terms.finalPaymentDate, QDate(2024, 1, 15).addDays(1300 * 7));
    // 300 payments entered directly give the same monthly payment as 25 years.
    const SolveOutcome payments = solve("200000", "7.5", "300", "", PeriodUnit::Payments);
    ASSERT_TRUE(payments.ok());
    EXPECT_EQ(payments->paymentText, QStringLiteral("1477.98"));
}

TEST_F(SolveLoanTest, CommaDecimalLocale) {
    regional = RegionalSettings::fromName(QStringLiteral("de_DE"));
    const SolveOutcome out = solve("200000", "7,5", "25", "");
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    EXPECT_EQ(out->paymentText, QStringLiteral("1477,98"));
    // A comma decimal, point grouping and a non-breaking space before the euro sign. In this
    // locale a point in the rate is not a decimal, so the text is refused with an Error that names
    // it.
    EXPECT_EQ(out->interestLabel, QStringLiteral("243.394,72\u00a0\u20ac"));
    const SolveOutcome wrong = solve("200000", "7.5", "25", "");
    EXPECT_EQ(wrong.status(), SolveStatus::Error);
    EXPECT_EQ(wrong.message(), QStringLiteral("'7.5' is not a valid floating point value"));
}

// One bad set of boxes, solved in years at the monthly frequency, with the status and message it
// must produce.
struct RefusalCase {
    const char* amount;
    const char* rate;
    const char* period;
    const char* payment;
    SolveStatus status;
    const char* message; // empty: the invalid-values message
};

class SolveLoanRefusalsTest : public SolveLoanTest,
                              public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SolveLoanRefusalsTest, EndInAMessage) {
    const RefusalCase c = GetParam();
    const SolveOutcome out = solve(c.amount, c.rate, c.period, c.payment);
    EXPECT_EQ(out.status(), c.status);
    // Checks the first character: an empty message means the general invalid-values text is
    // expected.
    const QString expected = *c.message ? QString::fromUtf8(c.message) : kInvalid;
    EXPECT_EQ(out.message().toStdString(), expected.toStdString());
}

// Invalid cases all expect the general message, while Error cases name the offending text or the
// date limit. The payments of 400 and 499 are at or below one month's 500 of interest. A rate of
// -1200 gives -1200 / 100 / 12 = -1 per period.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SolveLoanRefusalsTest,
    ::testing::Values(
        // One period's interest or less never repays the loan.
        RefusalCase{"100000", "6", "", "400", SolveStatus::Invalid, ""},
        RefusalCase{"100000", "6", "", "499", SolveStatus::Invalid, ""},
        RefusalCase{"100000", "", "", "0", SolveStatus::Invalid, ""},
        RefusalCase{"100000", "-3", "", "0", SolveStatus::Invalid, ""},
        RefusalCase{"200000", "7.5", "0", "", SolveStatus::Invalid, ""},
        RefusalCase{"200000", "7.5", "-5", "", SolveStatus::Invalid, ""},
        RefusalCase{"", "7.5", "-5", "1000", SolveStatus::Invalid, ""},
        // A rate per period of -1 or below.
        RefusalCase{"200000", "-1200", "25", "", SolveStatus::Invalid, ""},
        RefusalCase{"200000", "-5000", "25", "", SolveStatus::Invalid, ""},
        // Results beyond single precision.
        RefusalCase{"9e14", "7.5", "25", "", SolveStatus::Invalid, ""},
        RefusalCase{"200000", "1e30", "25", "", SolveStatus::Invalid, ""},
        RefusalCase{"", "-600", "25", "1000", SolveStatus::Invalid, ""},
        RefusalCase{"", "7.5", "25", "3e38", SolveStatus::Invalid, ""},
        // Texts that are not numbers name the text.
        RefusalCase{"1e39", "7.5", "25", "", SolveStatus::Invalid, ""},
        RefusalCase{"1e30", "7.5", "25", "", SolveStatus::Invalid, ""},
        RefusalCase{"200000", "7.5", "25", "1e16", SolveStatus::Invalid, ""},
        RefusalCase{"$200,000", "7.5", "25", "", SolveStatus::Error,
                    "'$200,000' is not a valid floating point value"},
        RefusalCase{"200000", "seven", "25", "", SolveStatus::Error,
                    "'seven' is not a valid floating point value"},
        RefusalCase{"200000", "7.5", "2.5", "", SolveStatus::Error,
                    "'2.5' is not a valid integer value"},
        RefusalCase{"200000", "7.5", " ", "", SolveStatus::Error,
                    "' ' is not a valid integer value"},
        RefusalCase{"200000", "7.5", "25", "nan", SolveStatus::Error,
                    "'nan' is not a valid floating point value"},
        RefusalCase{"200000", "7.5", "99999999999", "", SolveStatus::Error,
                    "'99999999999' is not a valid integer value"},
        // Payments that could not be dated.
        RefusalCase{"200000", "7.5", "8000", "", SolveStatus::Error,
                    "The loan is too long: its last payment would fall after 31/12/9999. "
                    "Enter a shorter loan period or a larger payment."},
        RefusalCase{"", "7.5", "2000000000", "1000", SolveStatus::Error,
                    "The loan is too long: its last payment would fall after 31/12/9999. "
                    "Enter a shorter loan period or a larger payment."},
        RefusalCase{"1000000000", "", "", "1", SolveStatus::Error,
                    "The loan is too long: its last payment would fall after 31/12/9999. "
                    "Enter a shorter loan period or a larger payment."}));

TEST_F(SolveLoanTest, RefusalsLeaveThePartlyUpdatedTerms) {
    ASSERT_TRUE(solve("200000", "7.5", "25", "").ok());
    const LoanTerms before = terms;
    // Frequency index 0 switches this solve to weekly.
    const SolveOutcome out = solve("", "6", "10", "", PeriodUnit::Years, 0);
    // Amount and payment blank: the payment is solved (from 0), so that succeeds;
    // a failing one is a period of 0 with the payment to solve.
    ASSERT_TRUE(out.ok());
    ASSERT_TRUE(solve("200000", "7.5", "25", "").ok());
    const SolveOutcome failed = solve("150000", "6", "0", "", PeriodUnit::Years, 0);
    EXPECT_EQ(failed.status(), SolveStatus::Invalid);
    EXPECT_EQ(failed.solvedField, SolvedField::Payment);
    // Read in steps 2 and 3: replaced.
    EXPECT_EQ(terms.loanAmount, 150000.0f);
    EXPECT_EQ(terms.annualRatePercent, 6.0f);
    // 6 / 100 / 52 is worked out in double and then narrowed, which matches the single-precision
    // value the solver stores.
    EXPECT_EQ(terms.ratePerPeriod, static_cast<float>(6.0 / 5200));
    EXPECT_EQ(terms.paymentCount, 0);
    EXPECT_EQ(terms.paymentsPerYear, 52);
    EXPECT_EQ(terms.daysPerPeriod, 7);
    // Results of the last success: kept.
    EXPECT_EQ(terms.payment, before.payment);
    EXPECT_EQ(terms.totalInterest, before.totalInterest);
    EXPECT_EQ(terms.finalPaymentDate, before.finalPaymentDate);
    // The boxes stay as typed: a refusal carries no new box texts.
    EXPECT_FALSE(failed.ok());
}

TEST_F(SolveLoanTest, FailedAmountSolveFromABlankBoxLeavesAnAmountOfZero) {
    ASSERT_TRUE(solve("200000", "7.5", "25", "").ok());
    // The blank amount is stored as 0 before the solve fails on a rate of -1 per period.
    const SolveOutcome out = solve("", "-1200", "25", "1000");
    EXPECT_EQ(out.status(), SolveStatus::Invalid);
    EXPECT_EQ(out.solvedField, SolvedField::Amount);
    EXPECT_EQ(terms.loanAmount, 0.0f);
    EXPECT_EQ(terms.paymentCount, 300); // 25 years counted as payments before the solve failed
}

TEST_F(SolveLoanTest, ConversionErrorStopsWhereTheTextIs) {
    ASSERT_TRUE(solve("200000", "7.5", "25", "").ok());
    // The amount is read and stored. The rate text then fails, so the rate stays at 7.5 from the
    // earlier solve.
    const SolveOutcome out = solve("150000", "x", "25", "");
    EXPECT_EQ(out.status(), SolveStatus::Error);
    EXPECT_EQ(terms.loanAmount, 150000.0f);
    EXPECT_EQ(terms.annualRatePercent, 7.5f);
}

TEST_F(SolveLoanTest, PeriodZeroWithTheAmountBlankGivesAnEmptyTableThatSaysWhy) {
    // Solving the amount over zero payments succeeds with 0.00. The final date stays on the first
    // payment, and the message is the rate table's own note.
    const SolveOutcome out = solve("", "7.5", "0", "1000");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->amountText, QStringLiteral("0.00"));
    EXPECT_EQ(out->interestLabel, QStringLiteral("$0.00"));
    EXPECT_EQ(terms.finalPaymentDate, first);
    EXPECT_FALSE(out.message().isEmpty());
    EXPECT_EQ(out.message(), out->loan.rateTable.note);
    // Only rows 1 and after are checked for empty cells. Row 0 is not checked.
    for (int row = 1; row < RateMovementTable::kRowCount; ++row) {
        for (const QString& cell : out->loan.rateTable.cells[size_t(row)]) {
            EXPECT_TRUE(cell.isEmpty());
        }
    }
}

TEST_F(SolveLoanTest, LargeFiguresAreShownInScientificForm) {
    // 1e10 is 50,000 times the 200,000 loan, so the payment is about 73,899,000. The box shows it
    // with seven significant digits in E form.
    const SolveOutcome out = solve("1e10", "7.5", "25", "");
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    EXPECT_EQ(out->paymentText, QStringLiteral("7.389912E7"));
    EXPECT_EQ(out->interestLabel, QStringLiteral("1.216974E10"));
}

} // namespace
