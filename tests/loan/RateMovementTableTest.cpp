/*
 * Tests the table of payments and total interest at rates moved a quarter point at a time from the
 * solved rate, upward or downward. Row 0 holds the headers. Each later row holds the rate, the
 * payment, its change from the solved payment and the total interest as text, and an empty Row
 * stands for a blank row. Rows stop once the moved rate would go below zero. A loan with no whole
 * payments gives all-blank rows and a note instead.
 */
#include "loan/RateMovementTable.h"

#include "LoanFixture.h"

namespace {

using Cells = RateMovementTable::Row;

class RateMovementTableTest : public LoanFixture {
protected:
    // Returns a reference into out's table, so out must outlive the result.
    const Cells& row(const SolveOutcome& out, int i) {
        return out->loan.rateTable.cells[size_t(i)];
    }
    // Builds the four expected cells: rate text, payment, change and total interest.
    Cells cells(const char* rate, const QString& payment, const QString& change,
                const QString& interest) {
        return {QString::fromUtf8(rate), payment, change, interest};
    }
};

// The total interest is shown to the cent (seven digits showed 253,197.20,
// 263,089.70, 454,212.50, 233,684.10).
TEST_F(RateMovementTableTest, RatesIncreasing) {
    const SolveOutcome out = solve("200000", "7.5", "25", "");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(row(out, 0), RateMovementTable::headers());
    // Row k moves the rate by k × 0.25 points: row 1 is 7.75%, row 2 is 8.00%, and row 20 is 7.5 +
    // 5 = 12.5%.
    EXPECT_EQ(row(out, 1), cells("7.750%", money("1,510.66"), money("32.68"), money("253,197.24")));
    EXPECT_EQ(row(out, 2), cells("8.000%", money("1,543.63"), money("65.65"), money("263,089.73")));
    EXPECT_EQ(row(out, 20),
              cells("12.500%", money("2,180.71"), money("702.73"), money("454,212.48")));
    EXPECT_TRUE(out->loan.rateTable.note.isEmpty());
}

TEST_F(RateMovementTableTest, RatesDecreasing) {
    const SolveOutcome out =
        solve("200000", "7.5", "25", "", PeriodUnit::Years, LoanFrequency::kMonthlyIndex, false);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(row(out, 1),
              cells("7.250%", money("1,445.61"), money("32.37", true), money("233,684.09")));
    EXPECT_EQ(row(out, 20),
              cells("2.500%", money("897.23"), money("580.75", true), money("69,170.04")));
}

TEST_F(RateMovementTableTest, DecreasingStopsBelowZero) {
    const SolveOutcome out =
        solve("200000", "4.9", "25", "", PeriodUnit::Years, LoanFrequency::kMonthlyIndex, false);
    ASSERT_TRUE(out.ok());
    // From 4.9%, row 19 is 4.9 − 4.75 = 0.15%. Row 20 would be −0.1%, so it is blank and no
    // message is raised.
    EXPECT_EQ(row(out, 19)[0], QStringLiteral("0.150%"));
    EXPECT_EQ(row(out, 20), Cells());
    EXPECT_TRUE(out.message().isEmpty());
}

// From 5%, row 20 reaches exactly 0%: 300,000 over 300 monthly payments is 1,000.00 each, with no
// interest.
TEST_F(RateMovementTableTest, AMovedRateOfZeroSpreadsTheAmountEvenly) {
    const SolveOutcome out =
        solve("300000", "5", "25", "", PeriodUnit::Years, LoanFrequency::kMonthlyIndex, false);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(row(out, 20)[0], QStringLiteral("0.000%"));
    EXPECT_EQ(row(out, 20)[1], money("1,000.00"));
    EXPECT_EQ(row(out, 20)[3], money("0.00"));
}

// A blank or zero rate has no lower rate to move to, so every row after the headers stays blank.
TEST_F(RateMovementTableTest, DecreasingFromABlankOrZeroRateLeavesEveryRowBlank) {
    for (const char* rate : {"", "0"}) {
        const SolveOutcome out =
            solve("200000", rate, "25", "", PeriodUnit::Years, LoanFrequency::kMonthlyIndex, false);
        ASSERT_TRUE(out.ok());
        for (int i = 1; i < RateMovementTable::kRowCount; ++i) {
            EXPECT_EQ(row(out, i), Cells()) << i;
        }
    }
}

TEST_F(RateMovementTableTest, NoWholePaymentsGiveBlankRowsWithTheReason) {
    // The payment is larger than the loan: no whole payment is needed.
    const SolveOutcome out = solve("100", "7.5", "", "1000");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(terms.paymentCount, 0);
    EXPECT_FALSE(out->loan.rateTable.note.isEmpty());
    for (int i = 1; i < RateMovementTable::kRowCount; ++i) {
        EXPECT_EQ(row(out, i), Cells()) << i;
    }
}

// buildRateMovementTable needs only the terms, so it gives the same row 1 payment as the one built
// during the solve. Zeroing paymentCount alone brings back the note.
TEST_F(RateMovementTableTest, BuiltFromTheTermsAlone) {
    solveStandardLoan();
    const RateMovementTable table = buildRateMovementTable(terms, true, regional);
    EXPECT_EQ(table.cells[1][1], money("1,510.66"));
    LoanTerms none = terms;
    none.paymentCount = 0;
    EXPECT_FALSE(buildRateMovementTable(none, true, regional).note.isEmpty());
}

} // namespace
