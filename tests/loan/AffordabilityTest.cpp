/*
 * Checks Affordability::assess and its text helpers against loans worked by hand. Each case first
 * solves a loan from typed fields through the fixture's solve, which fills the fixture's terms.
 * Only then does it pass those terms to assess, together with an income, expenses, whether the
 * loan is already in the budget, and a buffer. The resulting Figures are compared field by field.
 * The borrowing figures and the highest rate are cross-checked by solving the loan again, so the
 * calculator and the assessment must agree. Separate tests cover the texts, the table rows a
 * capacity leaves uncovered, and how a typed buffer is read.
 */
#include "loan/Affordability.h"

#include "LoanFixture.h"
#include "loan/AffordabilityTexts.h"
#include "loan/LoanFormats.h"

#include <limits>
#include <optional>

namespace {

using Affordability::Figures;

// Turns whole currency units into Money held in ten-thousandths, so units(52000) is 520,000,000
// ten-thousandths.
Money units(std::int64_t whole) {
    return Money::fromTenThousandths(whole * 10000);
}

// Holds one loan's typed fields as solve takes them. An empty field is the one solve works out, as
// the amount is in BorrowingPowerIsWhatTheAmountSolveGives.
struct LoanCase {
    const char* amount;
    const char* rate;
    const char* period;
    const char* payment;
    PeriodUnit unit;
    int frequency;
};

// 10,400 over 52 weekly payments at 0% is 200 a payment. An income of 52,000 less 39,000 leaves
// 13,000 a year, which is 250 a payment and 50 to spare.
constexpr LoanCase kWeeklyAtZero{"10400", "0", "52", "", PeriodUnit::Payments, 0};
constexpr LoanCase kWeeklyAtSix{"10400", "6", "52", "", PeriodUnit::Payments, 0};
constexpr LoanCase kMonthlyAtSix{"100000", "6", "10", "", PeriodUnit::Years, 3};
constexpr LoanCase kYearOfSmallPayments{"1000", "6", "12", "", PeriodUnit::Payments, 3};
// A payment of 200 on a loan of 100 is more than the whole loan, so there are no whole payments
// and no rate can be tried.
constexpr LoanCase kNoWholePayments{"100", "0", "", "200", PeriodUnit::Payments, 3};

class AffordabilityTest : public LoanFixture {
protected:
    // Resets terms before solving, so nothing from an earlier case carries over. A failed solve is
    // reported, but assess still runs on whatever terms then hold.
    Figures assess(const LoanCase& loan, Money income, Money expenses, bool includesLoan = false,
                   float buffer = Affordability::kDefaultBufferPoints) {
        terms = LoanTerms();
        const SolveOutcome out =
            solve(loan.amount, loan.rate, loan.period, loan.payment, loan.unit, loan.frequency);
        EXPECT_TRUE(out.ok()) << out.message().toStdString();
        return Affordability::assess(income, expenses, terms, {includesLoan, buffer});
    }
};

// The capacity, the payment and the spare amount are the figures as shown, in
// cents: the spare amount is their difference and the capacity with the loan
// in the budget their sum. What can be borrowed is what the calculator
// solves from the capacity shown.
TEST_F(AffordabilityTest, FiguresAgreeWithAHandCheck) {
    struct Case {
        const char* name;
        LoanCase loan;
        std::int64_t income;
        std::int64_t expenses;
        bool includesLoan;
        float buffer;
        float perPayment;
        std::int64_t capacityCents;
        float capacity;
        float payment;
        bool fits;
        std::int64_t spare; // cents
        std::optional<float> atRate;
        std::optional<float> atBufferedRate;
        std::optional<float> highestRate;
        std::optional<float> rise;
    };
    // Monthly at 6% works out as follows: 13,000 a year is 1,083.33 a month against a payment
    // shown as 1,110.20, so the spare is -26.87, which is -2687 cents. With no income, the
    // per-payment figure is -39,000 / 12 = -3,250, and the spare is -3,250.00 - 1,110.20 =
    // -4,360.20.
    const Case cases[] = {
        {"weekly at 0%", kWeeklyAtZero, 52000, 39000, false, 3, 250, 25000, 250, 200, true, 5000,
         13000, 12803.298f, 45.67f, 45.67f},
        {"monthly at 6%", kMonthlyAtSix, 52000, 39000, false, 3, 1083.3334f, 108333, 1083.33f,
         1110.205f, false, -2687, 97579.273f, 85519.898f, 5.46f, -0.54f},
        // 1,083.33 + 1,110.20 as shown, not the 2,193.54 of the figures held.
        {"with the loan in the budget", kMonthlyAtSix, 52000, 39000, true, 3, 1083.3334f, 219353,
         2193.53f, 1110.205f, true, 108333, 197578.83f, 173160.97f, 23.83f, 17.83f},
        {"no buffer", kMonthlyAtSix, 52000, 39000, false, 0, 1083.3334f, 108333, 1083.33f,
         1110.205f, false, -2687, 97579.273f, 97579.273f, 5.46f, -0.54f},
        {"the largest buffer", kMonthlyAtSix, 52000, 39000, false, 10, 1083.3334f, 108333, 1083.33f,
         1110.205f, false, -2687, 97579.273f, 64671.348f, 5.46f, -0.54f},
        // The payment of 206.17532 as shown, 206.18, typed as a payment, borrows
        // a little more than the loan.
        {"exactly today's payment", kWeeklyAtSix, 52000, 52000, true, 3, 0, 20618, 206.18f,
         206.17532f, true, 0, 10400.235f, 10244.582f, 6, 0},
        {"no income", kMonthlyAtSix, 0, 39000, false, 3, -3250, -325000, -3250, 1110.205f, false,
         -436020, 0, 0, std::nullopt, std::nullopt},
        {"nothing to spare", kMonthlyAtSix, 52000, 52000, false, 3, 0, 0, 0, 1110.205f, false,
         -111020, 0, 0, std::nullopt, std::nullopt},
        {"above every payment", kYearOfSmallPayments, 52000, 39000, false, 3, 1083.3334f, 108333,
         1083.33f, 86.06643f, true, 99726, 12587.137f, 12387.783f, 100, 94},
        {"no whole payments", kNoWholePayments, 52000, 39000, false, 3, 1083.3334f, 108333,
         1083.33f, 200, true, 88333, 0, 0, std::nullopt, std::nullopt},
    };
    // An ASSERT failure inside this loop ends the whole test, so the cases after a failing one go
    // unchecked. SCOPED_TRACE names the case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures f =
            assess(c.loan, units(c.income), units(c.expenses), c.includesLoan, c.buffer);
        ASSERT_TRUE(f.ok()) << f.error.toStdString();
        // The yearly surplus is exact Money, while the per-payment and rate figures are floats.
        // Those floats are compared with EXPECT_EQ, so the table must hold their exact float
        // values.
        EXPECT_EQ(f.surplusPerYear, units(c.income - c.expenses));
        EXPECT_EQ(f.surplusPerPayment, c.perPayment);
        EXPECT_EQ(f.capacityCents, c.capacityCents);
        EXPECT_EQ(f.capacity, c.capacity);
        EXPECT_EQ(f.loanPayment, c.payment);
        EXPECT_EQ(f.fits, c.fits);
        EXPECT_EQ(f.spare, c.spare);
        // The buffer passed in must come back unchanged in the figures.
        EXPECT_EQ(f.bufferPoints, c.buffer);
        EXPECT_EQ(f.borrowingAtRate, c.atRate);
        EXPECT_EQ(f.borrowingAtBufferedRate, c.atBufferedRate);
        EXPECT_EQ(f.highestRatePercent, c.highestRate);
        EXPECT_EQ(f.rateRise, c.rise);
    }
}

// Capacity 4,006.42 and payment 1,477.98 leave 2,528.44 to spare, whatever
// fractions of a cent the figures held carry.
TEST_F(AffordabilityTest, TheSpareAmountIsTheDifferenceOfTheFiguresShown) {
    // 25 years at 7.5% on 200,000, with frequency index 3. The monthly split of the surplus that
    // follows (yearly figure / 12) shows this index is monthly.
    const LoanCase homeLoan{"200000", "7.5", "25", "", PeriodUnit::Years, 3};
    // A yearly surplus of 48,077.04 is 4,006.42 a month.
    const Figures f =
        assess(homeLoan, Money::fromTenThousandths(480770400), Money::fromTenThousandths(0));
    ASSERT_TRUE(f.ok());
    EXPECT_GT(f.loanPayment, 1477.98f); // 1,477.98236 held
    EXPECT_EQ(f.capacityCents, 400642);
    EXPECT_EQ(f.spare, 252844);
    EXPECT_TRUE(f.fits);
    EXPECT_EQ(Affordability::carryText(f, regional),
              "Your budget carries this loan with " + money("2,528.44") + " to spare each payment");

    // A capacity that shows as the payment does carries it, to no cents.
    const Figures level = assess(homeLoan, Money::fromTenThousandths(177357600), Money());
    EXPECT_EQ(level.capacityCents, 147798);
    EXPECT_LT(level.surplusPerPayment, level.loanPayment);
    EXPECT_TRUE(level.fits);
    EXPECT_EQ(level.spare, 0);
    EXPECT_EQ(level.highestRatePercent, 7.5f);
}

TEST_F(AffordabilityTest, TheHighestRateIsTheLastHundredthThePaymentSolveCarries) {
    const Figures f = assess(kMonthlyAtSix, units(52000), units(39000));
    ASSERT_TRUE(f.highestRatePercent);
    // 5.46% and 5.47% straddle the highest rate found. The payment solved at the first must be
    // within the capacity and at the second must exceed it, which pins the highest rate to the
    // hundredth.
    for (const auto& [rate, carried] : {std::pair{"5.46", true}, std::pair{"5.47", false}}) {
        terms = LoanTerms();
        ASSERT_TRUE(solve("100000", rate, "10", "").ok());
        EXPECT_EQ(terms.payment <= f.capacity, carried) << rate;
    }
}

TEST_F(AffordabilityTest, BorrowingPowerIsWhatTheAmountSolveGives) {
    const Figures f = assess(kMonthlyAtSix, units(52000), units(39000));
    terms = LoanTerms();
    // The capacity is written as its shortest regional text and solved back as a payment with the
    // amount left empty. The amount solve finds must equal borrowingAtRate exactly.
    const QString capacity = ShortestFloatText(f.capacity, regional);
    ASSERT_TRUE(solve("", "6", "10", capacity.toUtf8().constData()).ok());
    EXPECT_EQ(f.borrowingAtRate, terms.loanAmount);
    terms = LoanTerms();
    // 9% is today's 6% plus the 3 points of buffer that the call on the line above expects assess
    // to use by default.
    ASSERT_TRUE(solve("", "9", "10", capacity.toUtf8().constData()).ok());
    EXPECT_EQ(f.borrowingAtBufferedRate, terms.loanAmount);
}

TEST_F(AffordabilityTest, FiguresBeyondALoanAreNoneAndTotalsBeyondMoneyAreRefused) {
    // An income of 900 trillion gives a capacity no loan amount can reach, so both borrowing
    // figures are empty and every rate up to 100% is carried.
    const Figures large = assess(kMonthlyAtSix, units(900'000'000'000'000), Money());
    ASSERT_TRUE(large.ok());
    EXPECT_FALSE(large.borrowingAtRate);
    EXPECT_FALSE(large.borrowingAtBufferedRate);
    EXPECT_EQ(large.highestRatePercent, 100.0f);
    EXPECT_EQ(Affordability::borrowingText(large.borrowingAtRate, regional),
              QStringLiteral("More than the calculator can show"));

    // The lowest int64 plus one ten-thousandth, less one unit of expenses, falls below what int64
    // can hold. assess must refuse this with a message rather than return figures.
    const Figures beyond =
        assess(kMonthlyAtSix,
               Money::fromTenThousandths(std::numeric_limits<std::int64_t>::min() + 1), units(1));
    EXPECT_FALSE(beyond.ok());
    EXPECT_EQ(beyond.error, QStringLiteral("The budget's surplus is too large to be held"));
}

TEST_F(AffordabilityTest, TextsSayWhatTheFiguresMean) {
    struct Case {
        const char* name;
        LoanCase loan;
        std::int64_t income;
        std::int64_t expenses;
        bool includesLoan;
        QString carry;
        QString tolerance;
    };
    // The tolerance text gives rates to three decimals and then one of three endings: a rise above
    // today's rate, a fall below it, or today's rate itself.
    const Case cases[] = {
        {"spare", kWeeklyAtZero, 52000, 39000, false,
         "Your budget carries this loan with " + money("50.00") + " to spare each payment",
         "The budget carries this loan at rates up to 45.670%, a rise of 45.670 percentage "
         "points"},
        {"short", kMonthlyAtSix, 52000, 39000, false,
         "Your budget falls " + money("26.87") + " short of this payment each payment",
         "The budget carries this loan at rates up to 5.460%, 0.540 percentage points below "
         "today's rate"},
        {"today's rate", kWeeklyAtSix, 52000, 52000, true,
         "Your budget carries this loan with " + money("0.00") + " to spare each payment",
         "The budget carries this loan at rates up to 6.000%, today's rate"},
        {"no income", kMonthlyAtSix, 0, 39000, false,
         // 3,250.00 short of nothing, and the payment of 1,110.20 as shown.
         "Your budget falls " + money("4,360.20") + " short of this payment each payment",
         "The budget does not carry this loan at any rate"},
        {"every rate", kYearOfSmallPayments, 52000, 39000, false,
         "Your budget carries this loan with " + money("997.26") + " to spare each payment",
         "The budget carries this loan at every rate up to 100.000%"},
        {"no whole payments", kNoWholePayments, 52000, 39000, false,
         "Your budget carries this loan with " + money("883.33") + " to spare each payment",
         "No rate can be tried: the loan has no whole payments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures f = assess(c.loan, units(c.income), units(c.expenses), c.includesLoan);
        EXPECT_EQ(Affordability::carryText(f, regional), c.carry);
        EXPECT_EQ(Affordability::toleranceText(f, regional), c.tolerance);
    }
    // A bare float amount is formatted as money with thousands grouping and two decimals.
    EXPECT_EQ(Affordability::borrowingText(97579.58f, regional), money("97,579.58"));
}

TEST_F(AffordabilityTest, TextsFollowTheRegionalSettings) {
    // German settings swap the separators, using a decimal comma and a point for thousands, in
    // both the money and the percentage texts.
    regional = RegionalSettings::fromName(QStringLiteral("de_DE"));
    const Figures f = assess(kWeeklyAtZero, units(52000), units(39000));
    EXPECT_EQ(Affordability::carryText(f, regional),
              "Your budget carries this loan with " + money("50,00") + " to spare each payment");
    EXPECT_EQ(Affordability::toleranceText(f, regional),
              QStringLiteral("The budget carries this loan at rates up to 45,670%, a rise of "
                             "45,670 percentage points"));
    EXPECT_EQ(Affordability::borrowingText(13000, regional), money("13.000,00"));
}

TEST_F(AffordabilityTest, MarksTheShownRowsTheCapacityDoesNotCover) {
    const SolveOutcome up = solve("200000", "7.5", "25", "");
    ASSERT_TRUE(up.ok());
    const RateMovementTable& table = up->loan.rateTable;
    // Row 2 must hold a movement for its payment cell to be read below.
    ASSERT_TRUE(table.movements[2]);
    // A capacity of the second row's payment as shown, 1,543.63, covers the
    // first two rows; a cent less, the first only.
    EXPECT_EQ(table.cells[2][1], money("1,543.63"));
    // Only capacityCents is set, so the marks can depend on nothing else in the figures.
    const auto capacity = [](std::int64_t cents) {
        Figures f;
        f.capacityCents = cents;
        return f;
    };
    QList<int> fromThird;
    for (int row = 3; row < RateMovementTable::kRowCount; ++row) {
        fromThird << row;
    }
    // A capacity of exactly 1,543.63 covers row 2's payment, so only rows 3 onward are marked. One
    // cent less also marks row 2, and a capacity of a billion units marks nothing.
    EXPECT_EQ(Affordability::uncoveredRows(table, capacity(154363)), fromThird);
    EXPECT_EQ(Affordability::uncoveredRows(table, capacity(154362)), QList<int>{2} + fromThird);
    EXPECT_EQ(Affordability::uncoveredRows(table, capacity(100'000'000'000)), QList<int>());

    terms = LoanTerms();
    const SolveOutcome down =
        solve("200000", "4.9", "25", "", PeriodUnit::Years, LoanFrequency::kMonthlyIndex, false);
    ASSERT_TRUE(down.ok());
    const QList<int> shown = Affordability::uncoveredRows(down->loan.rateTable, capacity(0));
    EXPECT_EQ(shown.size(), 19) << "the blank row below 0% is never marked";
    // A default-constructed table has no rows to mark.
    EXPECT_EQ(Affordability::uncoveredRows(RateMovementTable(), capacity(0)), QList<int>());
}

TEST_F(AffordabilityTest, ReadsABufferFromZeroToTenPoints) {
    const QString outside =
        QStringLiteral("The buffer must be a number from 0 to 10 percentage points");
    const struct {
        const char* text;
        std::optional<float> points;
        QString error;
    } cases[] = {
        {"3", 3.0f, {}},
        {"0", 0.0f, {}},
        {"-0", 0.0f, {}},
        {"10", 10.0f, {}},
        {"2.25", 2.25f, {}},
        {"10.01", std::nullopt, outside},
        {"-0.5", std::nullopt, outside},
        {"1e3", std::nullopt, outside},
        // A word, the empty box or the wrong decimal separator: one message for all.
        {"three", std::nullopt, outside},
        {"", std::nullopt, outside},
        {"2,5", std::nullopt, outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Affordability::readBufferPoints(QString::fromUtf8(c.text), regional);
        // Every text that is not a number from 0 to 10 gets the same single message, whatever is
        // wrong with it.
        EXPECT_EQ(read.ok() ? std::optional<float>(*read) : std::nullopt, c.points);
        EXPECT_EQ(read.ok() ? QString() : read.error(), c.error);
        if (read) {
            // "-0" must be read as positive zero, so a buffer is never held with its sign bit set.
            EXPECT_FALSE(std::signbit(*read));
        }
    }
    // In de_DE the comma is the decimal separator, so "2,5" reads as 2.5 there even though it is
    // refused under the default settings.
    const auto german =
        Affordability::readBufferPoints(QStringLiteral("2,5"), RegionalSettings::fromName("de_DE"));
    ASSERT_TRUE(german.ok());
    EXPECT_EQ(*german, 2.5f);
}

} // namespace
