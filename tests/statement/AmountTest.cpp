/*
 * Tests the amount readers. readAmount reads one text two ways, with a decimal point and with a
 * decimal comma, giving cents for each or nullopt where that form does not read, plus an empty
 * flag for blank text. DecimalVote takes the readings of a file's amounts and picks one mark for
 * the whole file. readOfxAmount is a separate reader with its own rules.
 */
#include "statement/StatementAmount.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Cents = std::optional<std::int64_t>;

// One amount text and the cents expected from each reading.
struct AmountCase {
    const char16_t* text;
    Cents point; // read with a decimal point
    Cents comma; // read with a decimal comma
};

// Each form banks write, read both ways; "none" where a form cannot be read so.
const AmountCase kAmounts[] = {
    {u"1,234.56", 123456, std::nullopt},
    {u"(1,234.56)", -123456, std::nullopt},
    {u"-$1,234.56", -123456, std::nullopt},
    {u"$-1,234.56", -123456, std::nullopt},
    {u"1,234.56-", -123456, std::nullopt},
    {u"1,234.56 CR", 123456, std::nullopt},
    {u"1,234.56 DR", -123456, std::nullopt},
    {u"1234.56dr", -123456, std::nullopt},
    {u"$500,000.00 DR", -50000000, std::nullopt},
    {u"+4000.00", 400000, std::nullopt},
    {u"A$1,000.00", 100000, std::nullopt},
    {u"AUD 1,000.00", 100000, std::nullopt},
    {u"\u22125.00", -500, std::nullopt}, // the minus sign of typesetting
    {u".50", 50, std::nullopt},
    {u"1691.1700", 169117, std::nullopt}, // a third decimal only as a zero
    {u"1691.175", std::nullopt, std::nullopt},
    {u"1.234,56", std::nullopt, 123456},
    {u"1 234,56 \u20ac", std::nullopt, 123456},
    {u"-12,5", std::nullopt, -1250},
    {u"1,234", 123400, std::nullopt},
    {u"1.234", std::nullopt, 123400},
    {u"12.500", 1250, 1250000},
    {u"42", 4200, 4200},
    {u"1,23.45", std::nullopt, std::nullopt}, // groups of three only
    {u"1,2345.00", std::nullopt, std::nullopt},
    {u"1.234.567,89", std::nullopt, 123456789},
    {u"--5", std::nullopt, std::nullopt},
    {u"-(5)", std::nullopt, std::nullopt},
    {u"5 CR DR", std::nullopt, std::nullopt},
    {u"abc", std::nullopt, std::nullopt},
    {u"CR", std::nullopt, std::nullopt},
    {u"1e5", std::nullopt, std::nullopt},
    {u"12.", std::nullopt, std::nullopt},
    {u"1234567890123456", std::nullopt, std::nullopt}, // sixteen digits of dollars
    {u"123456789012345.99", 12345678901234599, std::nullopt},
};

// Worked cases from the table: "12.500" is $12.50 (1250) with a point but $12,500 (1250000) with a
// comma. "1,234" reads only with a point, as 123400 cents. "1691.1700" is allowed because its
// extra decimals are zeros, while "1691.175" reads neither way.
TEST(StatementAmount, ReadsEachFormBothWays) {
    for (const AmountCase& c : kAmounts) {
        const QString text = QString::fromUtf16(c.text);
        const AmountReading reading = readAmount(text);
        // Every text in the table has something in it, so even unreadable ones such as "abc" must
        // not count as empty.
        EXPECT_FALSE(reading.empty) << text.toStdString();
        EXPECT_EQ(reading.point, c.point) << text.toStdString();
        EXPECT_EQ(reading.comma, c.comma) << text.toStdString();
    }
    EXPECT_TRUE(readAmount(u"").empty);
    // Blanks, including a no-break space, count as empty.
    EXPECT_TRUE(readAmount(u"  \u00a0").empty);
}

TEST(StatementAmount, TheFileDecidesItsDecimalMark) {
    const struct {
        std::initializer_list<const char16_t*> amounts;
        DecimalMark mark;
    } cases[] = {
        {{u"12.50", u"1,234", u"42"}, DecimalMark::Point},
        {{u"12,50", u"1.234", u"42"}, DecimalMark::Comma},
        {{u"42", u"12.500"}, DecimalMark::Point}, // nothing decides
        {{u"12,50", u"13,00", u"1.50"}, DecimalMark::Comma},
        {{u"1.50", u"12,50"}, DecimalMark::Point}, // a tie keeps the point
    };
    // Examples: "12,50" and "13,00" outvote "1.50", so the comma wins two to one. "42" and
    // "12.500" read both ways and decide nothing, which leaves the point.
    for (const auto& c : cases) {
        DecimalVote vote;
        for (const char16_t* text : c.amounts) {
            vote.add(readAmount(QString::fromUtf16(text)));
        }
        // Names the failing case by its first amount.
        EXPECT_EQ(vote.mark(), c.mark) << QString::fromUtf16(*c.amounts.begin()).toStdString();
    }
}

// The OFX reader accepts either mark, a leading plus and surrounding blanks, but refuses group
// separators, currency signs, a nonzero third decimal, empty text and space grouping.
TEST(StatementAmount, OfxAmounts) {
    const struct {
        const char16_t* text;
        Cents cents;
    } cases[] = {
        {u"-1691.18", -169118},   {u"1691,18", 169118},         {u"+4000", 400000},
        {u" 12.3 ", 1230},        {u"-1,691.18", std::nullopt}, {u"1691.175", std::nullopt},
        {u"$5.00", std::nullopt}, {u"", std::nullopt},          {u"1 000.00", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readOfxAmount(QString::fromUtf16(c.text)), c.cents)
            << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
