/*
 * Tests the frequency table and the budget sheet vocabulary. Frequency::factor matches a whole
 * name exactly, letter case and blanks included, against the full list or the pay list and gives
 * the periods per year. matchPayFrequency ignores letter case and returns the listed spelling. The
 * sheet tests check section words, headers, and the BudgetSection rule that the first row placed
 * fills the empty entry row while later rows are appended.
 */
#include "budget/BudgetSheet.h"

#include "budget/Frequency.h"

#include <gtest/gtest.h>

namespace {

struct FactorCase {
    const char* name;
    Frequency::List list;
    // An empty factor means the name is not on that list.
    std::optional<int> factor;
};

class FrequencyFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(FrequencyFactorTest, MatchesWholeNameWithLetterCase) {
    const FactorCase& c = GetParam();
    EXPECT_EQ(Frequency::factor(QString::fromLatin1(c.name), c.list), c.factor) << c.name;
}

using Frequency::List;
// Worked factors: Weekly is 52 and 4 Weekly is 13 per year, while "This Time Only" counts as 1
// like Annually.
INSTANTIATE_TEST_SUITE_P(
    Table, FrequencyFactorTest,
    testing::Values(FactorCase{"Weekly", List::All, 52}, FactorCase{"Fortnightly", List::All, 26},
                    FactorCase{"4 Weekly", List::All, 13}, FactorCase{"Monthly", List::All, 12},
                    FactorCase{"2 Monthly", List::All, 6}, FactorCase{"3 Monthly", List::All, 4},
                    FactorCase{"4 Monthly", List::All, 3}, FactorCase{"6 Monthly", List::All, 2},
                    FactorCase{"Annually", List::All, 1},
                    FactorCase{"This Time Only", List::All, 1},
                    FactorCase{"Monthly", List::Pay, 12}, FactorCase{"Weekly", List::Pay, 52},
                    // Only the first four are pay frequencies.
                    FactorCase{"Annually", List::Pay, std::nullopt},
                    FactorCase{"2 Monthly", List::Pay, std::nullopt},
                    // Letter case and blanks count.
                    FactorCase{"weekly", List::All, std::nullopt},
                    FactorCase{"Weekly ", List::All, std::nullopt},
                    FactorCase{"", List::All, std::nullopt}));

TEST(Frequency, NamesInPickListOrder) {
    EXPECT_EQ(Frequency::allNames().size(), 10);
    EXPECT_EQ(Frequency::allNames().first(), QStringLiteral("Weekly"));
    EXPECT_EQ(Frequency::allNames().last(), QStringLiteral("This Time Only"));
    // The pay names are exactly the first four names of the full list, in the same order.
    EXPECT_EQ(Frequency::payNames(), Frequency::allNames().mid(0, 4));
}

TEST(Frequency, PayFrequencyMatchesWithoutLetterCase) {
    // "monthly" and "4 WEEKLY" match without letter case, while Annually is refused because it is
    // not a pay frequency.
    EXPECT_EQ(Frequency::matchPayFrequency(QStringLiteral("monthly")), QStringLiteral("Monthly"));
    EXPECT_EQ(Frequency::matchPayFrequency(QStringLiteral("4 WEEKLY")), QStringLiteral("4 Weekly"));
    EXPECT_EQ(Frequency::matchPayFrequency(QStringLiteral("Annually")), std::nullopt);
    EXPECT_EQ(Frequency::matchPayFrequency(QString()), std::nullopt);
}

TEST(BudgetSheet, SectionVocabulary) {
    EXPECT_EQ(sectionInfo(SectionId::LongTerm).word, QStringLiteral("Long Term"));
    EXPECT_EQ(sectionInfo(SectionId::LongTerm).headers[2], QStringLiteral("Amount Required"));
    EXPECT_EQ(sectionInfo(SectionId::LongTerm).headers[3], QStringLiteral("Life Span (Yrs)"));
    // Long Term has no frequency picker; its fourth header is a life span in years.
    EXPECT_FALSE(sectionInfo(SectionId::LongTerm).hasFrequencyPicker);
    EXPECT_EQ(sectionInfo(SectionId::Savings).frequencies, Frequency::List::Pay);
    EXPECT_EQ(sectionInfo(SectionId::Income).headers[0], QStringLiteral("Category"));
    EXPECT_EQ(sectionFromWord(QStringLiteral("Savings")), SectionId::Savings);
    // Section words match only with their exact letter case, which is why a lowercase "savings"
    // line is passed over when a file is read.
    EXPECT_EQ(sectionFromWord(QStringLiteral("savings")), std::nullopt);
}

TEST(BudgetSheet, FillingPlacesFirstRowIntoRowOneAndAppendsTheRest) {
    BudgetSection section(SectionId::Expense);
    // A new section already holds one empty row, so place must fill that row rather than append
    // after it.
    ASSERT_EQ(section.rowCount(), 1);
    EXPECT_EQ(section.row(0), Row{});

    section.place(Row{QStringLiteral("A"), {}, {}, {}});
    EXPECT_EQ(section.rowCount(), 1);
    section.place(Row{QStringLiteral("B"), {}, {}, {}});
    section.place(Row{QStringLiteral("C"), {}, {}, {}});
    ASSERT_EQ(section.rowCount(), 3);
    EXPECT_EQ(section.cell(0, Column::Category), QStringLiteral("A"));
    EXPECT_EQ(section.cell(2, Column::Category), QStringLiteral("C"));

    section.setCell(1, Column::Amount, QStringLiteral("12.50"));
    EXPECT_EQ(section.row(1)[Column::Amount], QStringLiteral("12.50"));

    // A reset gives one empty entry row, and the next row placed goes into it.
    section.reset();
    ASSERT_EQ(section.rowCount(), 1);
    EXPECT_EQ(section.row(0), Row{});
    section.place(Row{QStringLiteral("D"), {}, {}, {}});
    EXPECT_EQ(section.rowCount(), 1);
    EXPECT_EQ(section.cell(0, Column::Category), QStringLiteral("D"));
}

} // namespace
