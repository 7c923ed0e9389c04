#include "loan/Affordability.h"

#include "LoanFixture.h"
#include "loan/AffordabilityTexts.h"
#include "loan/LoanFormats.h"

#include <limits>
#include <optional>

namespace {

using Affordability::Figures;

Money units(std::int64_t whole) {
    return Money::fromTenThousandths(whole * 10000);
}

struct LoanCase {
    const char* amount;
    const char* rate;
    const char* period;
    const char* payment;
    PeriodUnit unit;
    int frequency;
};

constexpr LoanCase weeklyAtZero{"10400", "0", "52", "", PeriodUnit::Payments, 0};
constexpr LoanCase weeklyAtSix{"10400", "6", "52", "", PeriodUnit::Payments, 0};
constexpr LoanCase monthlyAtSix{"100000", "6", "10", "", PeriodUnit::Years, 3};
constexpr LoanCase yearOfSmallPayments{"1000", "6", "12", "", PeriodUnit::Payments, 3};
constexpr LoanCase noWholePayments{"100", "0", "", "200", PeriodUnit::Payments, 3};

class AffordabilityTest : public LoanFixture {
protected:
    Figures assess(const LoanCase& loan, Money income, Money expenses, bool includesLoan = false,
                   float buffer = Affordability::defaultBufferPoints) {
        terms = LoanTerms();
        const SolveOutcome out =
            solve(loan.amount, loan.rate, loan.period, loan.payment, loan.unit, loan.frequency);
        EXPECT_TRUE(out.ok()) << out.message.toStdString();
        return Affordability::assess(income, expenses, terms, {includesLoan, buffer});
    }
};

TEST_F(AffordabilityTest, FiguresAgreeWithAHandCheck) {
    struct Case {
        const char* name;
        LoanCase loan;
        std::int64_t income;
        std::int64_t expenses;
        bool includesLoan;
        float buffer;
        float perPayment;
        float capacity;
        float payment;
        bool fits;
        float spare;
        std::optional<float> atRate;
        std::optional<float> atBufferedRate;
        std::optional<float> highestRate;
        std::optional<float> rise;
    };
    const Case cases[] = {
        {"weekly at 0%", weeklyAtZero, 52000, 39000, false, 3, 250, 250, 200, true, 50, 13000,
         12803.298f, 45.67f, 45.67f},
        {"monthly at 6%", monthlyAtSix, 52000, 39000, false, 3, 1083.3334f, 1083.3334f, 1110.205f,
         false, -26.871582f, 97579.58f, 85520.17f, 5.46f, -0.54f},
        {"with the loan in the budget", monthlyAtSix, 52000, 39000, true, 3, 1083.3334f, 2193.5383f,
         1110.205f, true, 1083.3334f, 197579.58f, 173161.62f, 23.83f, 17.83f},
        {"no buffer", monthlyAtSix, 52000, 39000, false, 0, 1083.3334f, 1083.3334f, 1110.205f,
         false, -26.871582f, 97579.58f, 97579.58f, 5.46f, -0.54f},
        {"the largest buffer", monthlyAtSix, 52000, 39000, false, 10, 1083.3334f, 1083.3334f,
         1110.205f, false, -26.871582f, 97579.58f, 64671.55f, 5.46f, -0.54f},
        {"exactly today's payment", weeklyAtSix, 52000, 52000, true, 3, 0, 206.17532f, 206.17532f,
         true, 0, 10400, 10244.351f, 6, 0},
        {"no income", monthlyAtSix, 0, 39000, false, 3, -3250, -3250, 1110.205f, false, -4360.205f,
         0, 0, std::nullopt, std::nullopt},
        {"nothing to spare", monthlyAtSix, 52000, 52000, false, 3, 0, 0, 1110.205f, false,
         -1110.205f, 0, 0, std::nullopt, std::nullopt},
        {"above every payment", yearOfSmallPayments, 52000, 39000, false, 3, 1083.3334f, 1083.3334f,
         86.06643f, true, 997.26697f, 12587.177f, 12387.822f, 100, 94},
        {"no whole payments", noWholePayments, 52000, 39000, false, 3, 1083.3334f, 1083.3334f, 200,
         true, 883.3334f, 0, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures f =
            assess(c.loan, units(c.income), units(c.expenses), c.includesLoan, c.buffer);
        ASSERT_TRUE(f.ok()) << f.error.toStdString();
        EXPECT_EQ(f.surplusPerYear, units(c.income - c.expenses));
        EXPECT_EQ(f.surplusPerPayment, c.perPayment);
        EXPECT_EQ(f.capacity, c.capacity);
        EXPECT_EQ(f.loanPayment, c.payment);
        EXPECT_EQ(f.fits, c.fits);
        EXPECT_EQ(f.spare, c.spare);
        EXPECT_EQ(f.bufferPoints, c.buffer);
        EXPECT_EQ(f.borrowingAtRate, c.atRate);
        EXPECT_EQ(f.borrowingAtBufferedRate, c.atBufferedRate);
        EXPECT_EQ(f.highestRatePercent, c.highestRate);
        EXPECT_EQ(f.rateRise, c.rise);
    }
}

TEST_F(AffordabilityTest, TheHighestRateIsTheLastHundredthThePaymentSolveCarries) {
    const Figures f = assess(monthlyAtSix, units(52000), units(39000));
    ASSERT_TRUE(f.highestRatePercent);
    for (const auto& [rate, carried] : {std::pair{"5.46", true}, std::pair{"5.47", false}}) {
        terms = LoanTerms();
        ASSERT_TRUE(solve("100000", rate, "10", "").ok());
        EXPECT_EQ(terms.payment <= f.capacity, carried) << rate;
    }
}

TEST_F(AffordabilityTest, BorrowingPowerIsWhatTheAmountSolveGives) {
    const Figures f = assess(monthlyAtSix, units(52000), units(39000));
    terms = LoanTerms();
    const QString capacity = ShortestFloatText(f.capacity, regional);
    ASSERT_TRUE(solve("", "6", "10", capacity.toUtf8().constData()).ok());
    EXPECT_EQ(f.borrowingAtRate, terms.loanAmount);
    terms = LoanTerms();
    ASSERT_TRUE(solve("", "9", "10", capacity.toUtf8().constData()).ok());
    EXPECT_EQ(f.borrowingAtBufferedRate, terms.loanAmount);
}

TEST_F(AffordabilityTest, FiguresBeyondALoanAreNoneAndTotalsBeyondMoneyAreRefused) {
    const Figures large = assess(monthlyAtSix, units(900'000'000'000'000), Money());
    ASSERT_TRUE(large.ok());
    EXPECT_FALSE(large.borrowingAtRate);
    EXPECT_FALSE(large.borrowingAtBufferedRate);
    EXPECT_EQ(large.highestRatePercent, 100.0f);
    EXPECT_EQ(Affordability::borrowingText(large.borrowingAtRate, regional),
              QStringLiteral("More than the calculator can show"));

    const Figures beyond =
        assess(monthlyAtSix,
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
    const Case cases[] = {
        {"spare", weeklyAtZero, 52000, 39000, false,
         "Your budget carries this loan with " + money("50.00") + " to spare each payment",
         "The budget carries this loan at rates up to 45.670%, a rise of 45.670 percentage "
         "points"},
        {"short", monthlyAtSix, 52000, 39000, false,
         "Your budget falls " + money("26.87") + " short of this payment each payment",
         "The budget carries this loan at rates up to 5.460%, 0.540 percentage points below "
         "today's rate"},
        {"today's rate", weeklyAtSix, 52000, 52000, true,
         "Your budget carries this loan with " + money("0.00") + " to spare each payment",
         "The budget carries this loan at rates up to 6.000%, today's rate"},
        {"no income", monthlyAtSix, 0, 39000, false,
         "Your budget falls " + money("4,360.21") + " short of this payment each payment",
         "The budget does not carry this loan at any rate"},
        {"every rate", yearOfSmallPayments, 52000, 39000, false,
         "Your budget carries this loan with " + money("997.27") + " to spare each payment",
         "The budget carries this loan at every rate up to 100.000%"},
        {"no whole payments", noWholePayments, 52000, 39000, false,
         "Your budget carries this loan with " + money("883.33") + " to spare each payment",
         "No rate can be tried: the loan has no whole payments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures f = assess(c.loan, units(c.income), units(c.expenses), c.includesLoan);
        EXPECT_EQ(Affordability::carryText(f, regional), c.carry);
        EXPECT_EQ(Affordability::toleranceText(f, regional), c.tolerance);
    }
    EXPECT_EQ(Affordability::borrowingText(97579.58f, regional), money("97,579.58"));
}

TEST_F(AffordabilityTest, TextsFollowTheRegionalSettings) {
    regional = RegionalSettings::fromName(QStringLiteral("de_DE"));
    const Figures f = assess(weeklyAtZero, units(52000), units(39000));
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
    const RateMovementTable& table = up.rateTable;
    ASSERT_TRUE(table.newPayments[2]);
    const float secondRowPayment = *table.newPayments[2];
    QList<int> fromThird;
    for (int row = 3; row < RateMovementTable::rowCount; ++row) {
        fromThird << row;
    }
    EXPECT_EQ(Affordability::uncoveredRows(table, secondRowPayment), fromThird);
    EXPECT_EQ(Affordability::uncoveredRows(table, 1e9f), QList<int>());

    terms = LoanTerms();
    const SolveOutcome down =
        solve("200000", "4.9", "25", "", PeriodUnit::Years, LoanFrequency::monthlyIndex, false);
    ASSERT_TRUE(down.ok());
    const QList<int> shown = Affordability::uncoveredRows(down.rateTable, 0);
    EXPECT_EQ(shown.size(), 19) << "the blank row below 0% is never marked";
    EXPECT_EQ(Affordability::uncoveredRows(RateMovementTable(), 0), QList<int>());
}

TEST_F(AffordabilityTest, ReadsABufferFromZeroToTenPoints) {
    const QString outside = QStringLiteral("The buffer must be from 0 to 10 percentage points");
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
        {"three", std::nullopt, QStringLiteral("'three' is not a valid floating point value")},
        {"", std::nullopt, QStringLiteral("'' is not a valid floating point value")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Affordability::readBufferPoints(QString::fromUtf8(c.text), regional);
        EXPECT_EQ(read.points, c.points);
        EXPECT_EQ(read.error, c.error);
        if (read.points) {
            EXPECT_FALSE(std::signbit(*read.points));
        }
    }
    const auto german =
        Affordability::readBufferPoints(QStringLiteral("2,5"), RegionalSettings::fromName("de_DE"));
    EXPECT_EQ(german.points, 2.5f);
}

} // namespace
