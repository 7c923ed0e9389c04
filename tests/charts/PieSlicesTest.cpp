/*
 * Checks the functions that turn budget figures into pie slices and legend strings. Income slices
 * are built for the two income views; summary slices merge small categories into All Others; each
 * income view has its own heading; and figures are formatted as whole units per locale. The
 * parameterised suites hold their cases in tables, and each case's name becomes the test name.
 */
#include "charts/PieSlices.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

using PieSlices::IncomeView;
using PieSlices::Slice;

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// Dereferences the result of fromReal directly, so every value in a case must be one that Money
// can hold.
Money units(long double value) {
    return *Money::fromReal(value);
}

struct IncomeCase {
    const char* name;
    long double income;
    long double expenses;
    IncomeView view;
    QList<Slice> expected;
};

class IncomeSlicesTest : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(IncomeSlicesTest, SlicesFollowTheSituationAndView) {
    const IncomeCase& c = GetParam();
    EXPECT_EQ(PieSlices::incomeSlices(units(c.income), units(c.expenses), c.view), c.expected);
}

// Remaining shows income less expenses in green. When expenses exceed income it shows an Overspent
// slice of the difference in maroon instead; 30,000 less 26,000 gives 4,000. Comparison shows
// income itself, coloured maroon when overspent. Zero or negative expenses add no Expenses slice,
// and an income of zero or below gives no slices at all.
INSTANTIATE_TEST_SUITE_P(
    Situations, IncomeSlicesTest,
    ::testing::Values(
        IncomeCase{
            "NoExpensesRemaining", 26000, 0, IncomeView::Remaining, {{"Remaining", 26000, kGreen}}},
        IncomeCase{
            "NoExpensesComparison", 26000, 0, IncomeView::Comparison, {{"Income", 26000, kGreen}}},
        IncomeCase{"OverspentRemaining",
                   26000,
                   30000,
                   IncomeView::Remaining,
                   {{"Overspent", 4000, kMaroon}, {"Expenses", 30000, kRed}}},
        IncomeCase{"OverspentComparison",
                   26000,
                   30000,
                   IncomeView::Comparison,
                   {{"Income", 26000, kMaroon}, {"Expenses", 30000, kRed}}},
        IncomeCase{"AboveRemaining",
                   52000,
                   30000.5,
                   IncomeView::Remaining,
                   {{"Remaining", 21999.5, kGreen}, {"Expenses", 30000.5, kRed}}},
        IncomeCase{"AboveComparison",
                   52000,
                   30000.5,
                   IncomeView::Comparison,
                   {{"Income", 52000, kGreen}, {"Expenses", 30000.5, kRed}}},
        IncomeCase{"EqualRemaining",
                   30000,
                   30000,
                   IncomeView::Remaining,
                   {{"Remaining", 0, kGreen}, {"Expenses", 30000, kRed}}},
        IncomeCase{"EqualComparison",
                   30000,
                   30000,
                   IncomeView::Comparison,
                   {{"Income", 30000, kGreen}, {"Expenses", 30000, kRed}}},
        IncomeCase{"NoIncomeRemaining", 0, 500, IncomeView::Remaining, {}},
        IncomeCase{"NoIncomeComparison", 0, 500, IncomeView::Comparison, {}},
        IncomeCase{"NegativeIncome", -10, 0, IncomeView::Remaining, {}},
        IncomeCase{"SmallestIncomeCounts",
                   0.0001L,
                   0,
                   IncomeView::Comparison,
                   {{"Income", 0.0001, kGreen}}},
        IncomeCase{"NegativeExpensesAddNoSlice",
                   100,
                   -50,
                   IncomeView::Remaining,
                   {{"Remaining", 150, kGreen}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IncomeHeading, NamesTheView) {
    EXPECT_EQ(PieSlices::incomeHeading(IncomeView::Comparison), "Income Vs Expenses");
    EXPECT_EQ(PieSlices::incomeHeading(IncomeView::Remaining), "Income Remaining");
}

// Collects slice labels so that order checks can compare plain string lists.
QStringList labels(const QList<Slice>& slices) {
    QStringList out;
    for (const Slice& s : slices) {
        out.append(s.label);
    }
    return out;
}

// The whole is 1,000, so 3 percent is 30. Gifts (20) and Pets (25) merge into an All Others of 45,
// while Phone, at exactly 30, keeps its own slice.
TEST(SummarySlices, SmallCategoriesMergeIntoAllOthersAfterTheSortedRest) {
    // Ten categories, 1,000 in all: Gifts (20) and Pets (25) are under 3 percent.
    const CategoryDissection dissection{
        {"Home", 300}, {"Gifts", 20},      {"Food", 150}, {"Car", 100},   {"Pets", 25},
        {"Power", 80}, {"Insurance", 100}, {"Phone", 30}, {"Health", 95}, {"Fun", 100}};
    const QList<Slice> slices = PieSlices::summarySlices(dissection);
    ASSERT_EQ(slices.size(), 9);
    // Largest first; equal totals keep the order in which they were met.
    EXPECT_EQ(labels(slices), (QStringList{"Home", "Food", "Car", "Insurance", "Fun", "Health",
                                           "Power", "Phone", "All Others"}));
    EXPECT_DOUBLE_EQ(slices.last().value, 45);
    // Summary slices carry no colour of their own, so the chart's palette colours them.
    for (const Slice& s : slices) {
        EXPECT_FALSE(s.colour.isValid()) << s.label.toStdString();
    }
}

// Only shares strictly below 3 percent are merged, so 3 of 100 keeps its own slice.
TEST(SummarySlices, ExactlyThreePercentStaysOwnSlice) {
    const QList<Slice> slices = PieSlices::summarySlices({{"Big", 97}, {"Edge", 3}});
    EXPECT_EQ(labels(slices), (QStringList{"Big", "Edge"}));
}

TEST(SummarySlices, OneSmallCategoryStillBecomesAllOthers) {
    // A lone small category is still moved into All Others, so its own name never appears.
    const QList<Slice> slices = PieSlices::summarySlices({{"Tiny", 1}, {"Big", 99}});
    EXPECT_EQ(labels(slices), (QStringList{"Big", "All Others"}));
    EXPECT_DOUBLE_EQ(slices.last().value, 1);
}

TEST(SummarySlices, EdgeCasesOfTheWhole) {
    EXPECT_TRUE(PieSlices::summarySlices({}).isEmpty());
    // Categories registered with nothing yet: no share is below 3 percent of nothing.
    EXPECT_EQ(labels(PieSlices::summarySlices({{"Food", 0}, {"Car", 0}})),
              (QStringList{"Food", "Car"}));
    // A zero total beside real ones is below 3 percent.
    EXPECT_EQ(labels(PieSlices::summarySlices({{"Food", 0}, {"Car", 10}})),
              (QStringList{"Car", "All Others"}));
}

TEST(SummarySlices, NegativeTotalsShareByTheirSizeAndSortLast) {
    const QList<Slice> slices =
        PieSlices::summarySlices({{"Refund", -40}, {"Food", 50}, {"Car", 10}, {"Odd", -1}});
    // The whole is 101 by size; Odd (1) is under 3 percent, Refund is not.
    EXPECT_EQ(labels(slices), (QStringList{"Food", "Car", "Refund", "All Others"}));
    // The whole is taken by size: 50 + 10 + 40 + 1 = 101, making 3 percent 3.03. All Others keeps
    // the sign of what it holds (-1). Sorting is by signed value, so Refund (-40) comes after Car
    // (10) even though Refund is larger by size.
    EXPECT_DOUBLE_EQ(slices.last().value, -1);
}

struct WholeUnitsCase {
    const char* locale;
    double value;
    QString expected;
};

class WholeUnitsTest : public ::testing::TestWithParam<WholeUnitsCase> {};

// Rounds half away from zero: 999.5 gives 1,000 and -1,234.5 gives -1,235. -0.4 prints as 0
// without a sign, and 1e20 is written out in full with grouping.
TEST_P(WholeUnitsTest, RoundsHalfAwayAndGroups) {
    const WholeUnitsCase& c = GetParam();
    EXPECT_EQ(PieSlices::wholeUnits(c.value, RegionalSettings::fromName(c.locale)), c.expected);
}

// The fr_FR group separator is the narrow no-break space U+202F, not an ordinary space.
INSTANTIATE_TEST_SUITE_P(
    Values, WholeUnitsTest,
    ::testing::Values(WholeUnitsCase{"en_AU", 0, "0"}, WholeUnitsCase{"en_AU", 999.49, "999"},
                      WholeUnitsCase{"en_AU", 999.5, "1,000"},
                      WholeUnitsCase{"en_AU", 1234567, "1,234,567"},
                      WholeUnitsCase{"en_AU", -1234.5, "-1,235"},
                      WholeUnitsCase{"en_AU", -0.4, "0"},
                      WholeUnitsCase{"en_AU", 1e20, "100,000,000,000,000,000,000"},
                      WholeUnitsCase{"de_DE", 26000, "26.000"},
                      WholeUnitsCase{"fr_FR", 26000, QStringLiteral("26\u202F000")}));

TEST(LegendText, ValueThenLabel) {
    const RegionalSettings au = RegionalSettings::fromName("en_AU");
    // 21,999.5 rounds up to 22,000, and the label follows after a space.
    EXPECT_EQ(PieSlices::legendText({"Remaining", 21999.5, kGreen}, au), "22,000 Remaining");
    EXPECT_EQ(PieSlices::legendText({"All Others", 45, QColor()}, au), "45 All Others");
}

} // namespace
