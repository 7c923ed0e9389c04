/*
 * Checks CommaGuard, which decides whether a line's fields need their commas and line ends
 * replaced. It picks substitute characters that none of the given texts already hold, encodes and
 * decodes text with them, and writes or reads them as a Q marker line.
 */
#include "budget/CommaGuard.h"

#include <gtest/gtest.h>

namespace {

// The last field may keep its commas; a comma in any earlier field, or a CR or LF in any field,
// calls for substitutes.
TEST(CommaGuard, NeededOnlyForCommasBeforeTheLastFieldOrLineEnds) {
    EXPECT_FALSE(CommaGuard::needed({"R", "Expense", "Rent"}, QStringLiteral("12,50")));
    EXPECT_TRUE(CommaGuard::needed({"R", "Rent, home"}, QStringLiteral("1")));
    EXPECT_TRUE(CommaGuard::needed({"R"}, QStringLiteral("1\n2")));
    EXPECT_TRUE(CommaGuard::needed({"R", "a\rb"}, QString()));
}

TEST(CommaGuard, SubstitutesAvoidEveryCharacterTheTextsHold) {
    const auto plain = CommaGuard::choose({QStringLiteral("Rent, home")});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->comma, QChar(0x201A));

    // Texts holding the first choices push the substitutes further on.
    const auto pushed = CommaGuard::choose(
        {QStringLiteral("\u201A\u00b8\u00b6\u00a4\u00a6\u00ac"), QStringLiteral("\u00b7")});
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->comma, QChar(0xE000));
    EXPECT_EQ(pushed->lineFeed, QChar(0xE002));

    const CommaGuard::Substitutes subs = *plain;
    const QString typed = QStringLiteral("a,b\r\nc");
    // With false every comma is replaced; with true commas stay and only line ends are replaced,
    // so the one typed comma remains.
    EXPECT_EQ(CommaGuard::encode(typed, false, subs).indexOf(QLatin1Char(',')), -1);
    EXPECT_EQ(CommaGuard::encode(typed, true, subs).count(QLatin1Char(',')), 1);
    EXPECT_EQ(CommaGuard::decode(CommaGuard::encode(typed, false, subs), subs), typed);
    EXPECT_EQ(CommaGuard::fromMarkerLine(CommaGuard::markerLine(subs))->comma, subs.comma);
}

TEST(CommaGuard, OnlyAWellFormedMarkerLineCounts) {
    // Only Q, a comma and exactly three distinct characters, none of them a comma, form a marker.
    for (const char* line : {"Q,", "Q,ab", "Q,abcd", "Q,a,c", "Q,aac", "Qxabc", "R,abc"}) {
        EXPECT_FALSE(CommaGuard::fromMarkerLine(QString::fromLatin1(line))) << line;
    }
    EXPECT_TRUE(CommaGuard::fromMarkerLine(QStringLiteral("Q,abc")));
}

} // namespace
