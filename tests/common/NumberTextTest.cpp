/*
 * Tests how typed text becomes money and whole numbers, and how scaled values become Money. Under
 * en_AU the money reader accepts only a full stop as decimal mark, with optional sign and
 * exponent, and sorts text into Empty, Invalid or Number. Its values are checked against
 * std::strtold, sign included. Other tests cover the de_DE comma and the float an entry amount is
 * held in. They also cover readWholeNumber's hex prefixes and 32-bit range, and
 * Money::fromScaled's rounding and overflow.
 */
#include "common/NumberText.h"

#include "common/Money.h"
#include "common/RegionalSettings.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using NumberText::MoneyTextKind;

namespace {

// Holds one text and the kind it must read as; value is compared only when kind is Number, so the
// other cases carry 0.
struct MoneyCase {
    const char* text;
    MoneyTextKind kind;
    long double value;
};

class MoneyTextFullStopTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextFullStopTest, ParsesByTheRules) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const MoneyCase c = GetParam();
    const auto parsed = NumberText::parseMoney(QString::fromUtf8(c.text), regional);
    EXPECT_EQ(parsed.kind, c.kind) << c.text;
    // Empty and Invalid results carry no meaningful value, so only a Number's value is compared.
    if (c.kind == MoneyTextKind::Number) {
        EXPECT_EQ(parsed.value, c.value) << c.text;
    }
}

// Surrounding spaces are trimmed but a lone space is Invalid and a tab is never trimmed. "2E"
// reads as 2 with an empty exponent and "." as 0. An overflowing exponent is Invalid while an
// underflowing one gives 0. Group separators, currency signs and trailing letters make the text
// Invalid.
INSTANTIATE_TEST_SUITE_P(Texts, MoneyTextFullStopTest,
                         ::testing::Values(MoneyCase{"", MoneyTextKind::Empty, 0},
                                           MoneyCase{" ", MoneyTextKind::Invalid, 0},
                                           MoneyCase{" 12.5 ", MoneyTextKind::Number, 12.5L},
                                           MoneyCase{"-20", MoneyTextKind::Number, -20.0L},
                                           MoneyCase{"+7", MoneyTextKind::Number, 7.0L},
                                           MoneyCase{"1e3", MoneyTextKind::Number, 1000.0L},
                                           MoneyCase{"2E", MoneyTextKind::Number, 2.0L},
                                           MoneyCase{"1.5e-1", MoneyTextKind::Number, 0.15L},
                                           MoneyCase{".", MoneyTextKind::Number, 0.0L},
                                           MoneyCase{".5", MoneyTextKind::Number, 0.5L},
                                           MoneyCase{"5.", MoneyTextKind::Number, 5.0L},
                                           MoneyCase{"-", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"e5", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"1,200.00", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"$12", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"12abc", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"1 2", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"1e99999", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"1e-99999", MoneyTextKind::Number, 0.0L},
                                           MoneyCase{"nan", MoneyTextKind::Invalid, 0},
                                           MoneyCase{"\t5", MoneyTextKind::Invalid, 0}));

TEST(MoneyText, ReadsEveryDecimalAsTheNearestValue) {
    // Short texts take a quicker road than long ones; both must give the
    // value a correctly rounding reader gives, in either sign.
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    // Mixes short texts with ones longer than 19 digits, leading zeros, and decimals such as 0.1
    // that no binary value holds exactly.
    for (const char* text :
         {"0.1", "0.3", "2450.60", "123456789.123456789", "9999999999999999999",
          "18446744073709551615", "1.0000000000000000001", "0.0000000000000000001",
          "0000000000000000000012.5", "3.14159265358979323846", "0", "-0.30000000000000000004",
          "-1234567.89"}) {
        // std::strtold on the same text is the reference a correctly rounding reader must match.
        const long double expected = std::strtold(text, nullptr);
        const auto parsed = NumberText::parseMoney(QString::fromLatin1(text), regional);
        ASSERT_EQ(parsed.kind, MoneyTextKind::Number) << text;
        EXPECT_EQ(parsed.value, expected) << text;
        // EXPECT_EQ counts -0 and +0 as equal, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(parsed.value), std::signbit(expected)) << text;
    }
}

TEST(MoneyText, CommaLocaleUsesItsSeparator) {
    const auto de = RegionalSettings::fromName(QStringLiteral("de_DE"));
    EXPECT_EQ(NumberText::parseMoney(QStringLiteral("12,5"), de).value, 12.5L);
    EXPECT_EQ(NumberText::parseMoney(QStringLiteral("12.5"), de).kind, MoneyTextKind::Invalid);
}

// 12345.67 has no exact float. The nearest float is 12345.669921875, and the held amount must be
// that, not the double nearest 12345.67.
TEST(MoneyText, EntryAmountIsHeldInSinglePrecision) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const float held =
        static_cast<float>(*NumberText::toNumber(QStringLiteral("12345.67"), regional));
    EXPECT_EQ(static_cast<double>(held), 12345.669921875);
}

// A nullopt value means the text must be rejected.
struct WholeCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class WholeNumbersTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbersTest, ReadsByTheRules) {
    const WholeCase c = GetParam();
    EXPECT_EQ(NumberText::readWholeNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// "$", "x" and "0x" mark hex: $1F is 31, x10 is 16, 0x1a is 26, and a sign goes before the prefix.
// Hex "$FFFFFFFF" wraps to -1 as 32 bits. Decimal 2147483648 is refused while -2147483648 is
// accepted. Leading spaces are skipped but a trailing one is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumbersTest,
    ::testing::Values(WholeCase{"5", 5}, WholeCase{"  -3", -3}, WholeCase{"+12", 12},
                      WholeCase{"$1F", 31}, WholeCase{"x10", 16}, WholeCase{"0x1a", 26},
                      WholeCase{"-$10", -16}, WholeCase{"$FFFFFFFF", -1},
                      WholeCase{"", std::nullopt}, WholeCase{" ", std::nullopt},
                      WholeCase{"5 ", std::nullopt}, WholeCase{"2.5", std::nullopt},
                      WholeCase{"0x", std::nullopt}, WholeCase{"abc", std::nullopt},
                      WholeCase{"2147483647", 2147483647}, WholeCase{"2147483648", std::nullopt},
                      WholeCase{"-2147483648", -2147483647 - 1}));

TEST(MoneyValue, ConversionRoundsHalfToEven) {
    EXPECT_EQ(Money::fromScaled(2.5L)->tenThousandths(), 2);
    EXPECT_EQ(Money::fromScaled(3.5L)->tenThousandths(), 4);
    EXPECT_EQ(Money::fromScaled(-2.5L)->tenThousandths(), -2);
    // 19.99 held in single precision, times 52, to ten-thousandths.
    const long double weekly = static_cast<long double>(19.99f) * 52 * 10000;
    // 19.99f is 19.9899997711..., times 52 is 1039.4799880..., times 10000 is 10394799.88...,
    // which rounds to 10394800.
    EXPECT_EQ(Money::fromScaled(weekly)->tenThousandths(), 10394800);
    // 1e30 ten-thousandths lies outside 64 bits, so no Money is made.
    EXPECT_FALSE(Money::fromScaled(1e30L).has_value());
    EXPECT_FALSE(Money::fromScaled(std::numeric_limits<long double>::infinity()).has_value());
    // plus gives an empty result when the sum would pass INT64_MAX.
    EXPECT_FALSE(Money::fromTenThousandths(INT64_MAX).plus(Money::fromTenThousandths(1)));
}

} // namespace
