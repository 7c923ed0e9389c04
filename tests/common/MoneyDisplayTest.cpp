#include "common/MoneyDisplay.h"

#include "common/RegionalSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>

namespace {

struct DisplayCase {
    const char* locale;
    long double value;
    int precision;
    const char* shown;
};

class MoneyDisplayCasesTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MoneyDisplayCasesTest, ShowsByTheRule) {
    const DisplayCase c = GetParam();
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(c.locale));
    EXPECT_EQ(MoneyDisplay::format(c.value, c.precision, regional).toStdString(),
              std::string(c.shown))
        << static_cast<double>(c.value);
}

// Money is shown to the cent from the value held; `precision` only says from
// how many integer digits on the scientific form (with that many significant
// digits) is shown. Where seven significant digits made up cents, the cases
// say so.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyDisplayCasesTest,
    ::testing::Values(
        DisplayCase{"en_AU", 0, 7, "$0.00"}, DisplayCase{"en_AU", 52000, 7, "$52,000.00"},
        DisplayCase{"en_AU", 123456.789L, 7, "$123,456.79"},    // to the cent, not 123,456.80
        DisplayCase{"en_AU", 1234567.891L, 7, "$1,234,567.89"}, // not 1,234,568.00
        DisplayCase{"en_AU", 9999999.5L, 7, "$9,999,999.50"},   // not 1E7
        DisplayCase{"en_AU", 12345678.90L, 7, "1.234568E7"},
        DisplayCase{"en_AU", 10000000, 7, "1E7"}, DisplayCase{"en_AU", 20000000, 7, "2E7"},
        DisplayCase{"en_AU", -12345678.9L, 7, "-1.234568E7"},
        DisplayCase{"en_AU", -32.37L, 7, "($32.37)"}, DisplayCase{"en_AU", 0.625L, 7, "$0.63"},
        DisplayCase{"en_AU", 0.005L, 7, "$0.00"}, DisplayCase{"en_AU", 0.125L, 7, "$0.13"},
        DisplayCase{"en_AU", -0.001L, 7, "$0.00"}, DisplayCase{"en_AU", 9999999.996L, 7, "1E7"},
        DisplayCase{"en_AU", 243394.71875L, 7, "$243,394.72"}, // not 243,394.70
        DisplayCase{"en_AU", 999999999.99L, 9, "$999,999,999.99"},
        DisplayCase{"en_AU", 999999999.996L, 9, "1E9"},
        DisplayCase{"en_AU", 1e9L, MoneyDisplay::kAllDigits, "$1,000,000,000.00"},
        // The largest float, which Budget and Loan never shows in the scientific form.
        DisplayCase{"en_AU", -340282346638528859811704183484516925440.0L, MoneyDisplay::kAllDigits,
                    "($340,282,346,638,528,859,811,704,183,484,516,925,440.00)"},
        DisplayCase{"en_AU", 1020.07L, 9, "$1,020.07"},
        DisplayCase{"en_US", -1234.5L, 9, "($1,234.50)"},
        DisplayCase{"de_DE", 1234.5L, 9, "1.234,50\u00a0\u20ac"},
        DisplayCase{"de_DE", -1234.5L, 9, "-1.234,50\u00a0\u20ac"},
        DisplayCase{"de_DE", 12345678.9L, 7, "1,234568E7"}));

// Values a double holds exactly, at and beside the ties of the last decimal
// shown, and either side of where the precision starts to cut the decimals.
TEST(MoneyDisplay, BinaryValuesRoundByTheirExactValue) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const struct {
        double value;
        bool plain; // plain with 5 significant digits and 3 decimals, else money with 9
        const char* shown;
    } cases[] = {
        {0.375, false, "$0.38"},
        {-0.375, false, "($0.38)"},
        {std::nextafter(0.125, 0.0), false, "$0.12"},
        {1.005, false, "$1.00"}, // 1.00499999999999989...
        {2.675, false, "$2.67"},
        {-0.005, false, "($0.01)"}, // -0.00500000000000000010...
        {999.995, false, "$1,000.00"},
        {9999999.995, false, "$9,999,999.99"},
        {9999999.9951, false, "$10,000,000.00"},
        {10000000.125, false, "$10,000,000.13"},
        {-0.0, false, "$0.00"},
        {-0.004, false, "$0.00"},
        {5e-324, false, "$0.00"},
        {4.63f, false, "$4.63"},
        {0.0625, true, "0.063"},
        {-0.0625, true, "-0.063"},
        {99.9995, true, "99.999"},
        {99.99951, true, "100.000"},
        {12.3455, true, "12.345"},
        {-0.0004, true, "0.000"},
    };
    for (const auto& c : cases) {
        const QString shown = c.plain ? MoneyDisplay::plain(c.value, 5, 3, regional)
                                      : MoneyDisplay::format(c.value, 9, regional);
        EXPECT_EQ(shown.toStdString(), c.shown) << std::setprecision(17) << c.value;
    }
}

TEST(MoneyDisplay, MoneyValuesAreShownFromTheirExactDecimal) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    // 0.005 exactly (no binary tail): half away from zero.
    EXPECT_EQ(MoneyDisplay::format(Money::fromTenThousandths(50), 7, regional),
              QStringLiteral("$0.01"));
    EXPECT_EQ(MoneyDisplay::format(Money::fromTenThousandths(10394800), 7, regional),
              QStringLiteral("$1,039.48"));
    EXPECT_EQ(MoneyDisplay::format(Money::fromTenThousandths(-12345000), 9, regional),
              QStringLiteral("($1,234.50)"));
    // Sub-cent digits of a large total, half away from zero.
    EXPECT_EQ(MoneyDisplay::format(Money::fromTenThousandths(12345678949), 7, regional),
              QStringLiteral("$1,234,567.89"));
    EXPECT_EQ(MoneyDisplay::format(Money::fromTenThousandths(-12345678950), 7, regional),
              QStringLiteral("($1,234,567.90)"));
    EXPECT_EQ(MoneyDisplay::format(Money::fromTenThousandths(99999999950), 7, regional),
              QStringLiteral("1E7"));
}

// Sums and differences are made of the figures as shown: the cents counted
// must be the cents shown, for every kind of value.
TEST(MoneyDisplay, CentsAreTheCentsShown) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const long double values[] = {0.005L,     -0.005L,       0.125L,      2.675L,
                                  1.005L,     243394.71875L, 1477.98236L, -328.75L,
                                  1e15L,      12345678.9L,   1e-30L,      9999999.995L,
                                  0.0049999L, 123456.785L,   -0.0L,       99999999999.995L};
    for (const long double v : values) {
        const auto cents = MoneyDisplay::toCents(v);
        ASSERT_TRUE(cents) << static_cast<double>(v);
        EXPECT_EQ(MoneyDisplay::formatCents(*cents, MoneyDisplay::kAllDigits, regional),
                  MoneyDisplay::format(v, MoneyDisplay::kAllDigits, regional))
            << std::setprecision(21) << static_cast<double>(v);
    }
    for (float f = 0.001f; f < 3e6f; f = f * 1.37f + 0.0071f) {
        const auto cents = MoneyDisplay::toCents(f);
        ASSERT_TRUE(cents);
        EXPECT_EQ(MoneyDisplay::formatCents(*cents, 9, regional),
                  MoneyDisplay::format(f, 9, regional))
            << std::setprecision(12) << f;
    }
    // Beyond 64 bits of cents, and not finite: no count.
    EXPECT_FALSE(MoneyDisplay::toCents(1e18L));
    EXPECT_FALSE(MoneyDisplay::toCents(std::numeric_limits<long double>::infinity()));
    EXPECT_FALSE(MoneyDisplay::toCents(std::numeric_limits<long double>::quiet_NaN()));
}

TEST(MoneyDisplay, PlainMoneyIsToTheCentWithoutTheCurrencyForm) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    EXPECT_EQ(MoneyDisplay::plainMoney(151525.296875L, 7, regional), QStringLiteral("151525.30"));
    // Seven significant digits would show 243394.70.
    EXPECT_EQ(MoneyDisplay::plainMoney(243394.71875L, 7, regional), QStringLiteral("243394.72"));
    EXPECT_EQ(MoneyDisplay::plainMoney(-0.125L, 7, regional), QStringLiteral("-0.13"));
    EXPECT_EQ(MoneyDisplay::plainMoney(12345678.9L, 7, regional), QStringLiteral("1.234568E7"));
    EXPECT_EQ(MoneyDisplay::plainMoney(1234.5L, 7, RegionalSettings::fromName("de_DE")),
              QStringLiteral("1234,50"));
}

} // namespace
