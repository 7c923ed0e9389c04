#include "common/MoneyDisplay.h"

#include "common/RegionalSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>

namespace {

struct DisplayCase {
    const char* locale;
    long double value;
    int precision;
    const char* shown;
};

class MoneyDisplayCases : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MoneyDisplayCases, ShowsByTheRule) {
    const DisplayCase c = GetParam();
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(c.locale));
    EXPECT_EQ(MoneyDisplay::format(c.value, c.precision, regional).toStdString(),
              std::string(c.shown))
        << static_cast<double>(c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MoneyDisplayCases,
    ::testing::Values(
        DisplayCase{"en_AU", 0, 7, "$0.00"}, DisplayCase{"en_AU", 52000, 7, "$52,000.00"},
        DisplayCase{"en_AU", 123456.789L, 7, "$123,456.80"},
        DisplayCase{"en_AU", 1234567.891L, 7, "$1,234,568.00"},
        DisplayCase{"en_AU", 12345678.90L, 7, "1.234568E7"},
        DisplayCase{"en_AU", 10000000, 7, "1E7"}, DisplayCase{"en_AU", 20000000, 7, "2E7"},
        DisplayCase{"en_AU", -12345678.9L, 7, "-1.234568E7"},
        DisplayCase{"en_AU", -32.37L, 7, "($32.37)"}, DisplayCase{"en_AU", 0.625L, 7, "$0.63"},
        DisplayCase{"en_AU", 0.005L, 7, "$0.00"}, DisplayCase{"en_AU", 0.125L, 7, "$0.13"},
        DisplayCase{"en_AU", -0.001L, 7, "$0.00"}, DisplayCase{"en_AU", 9999999.996L, 7, "1E7"},
        DisplayCase{"en_AU", 243394.71875L, 7, "$243,394.70"},
        DisplayCase{"en_AU", 999999999.99L, 9, "1E9"},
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
        {10000000.125, false, "$10,000,000.10"},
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
}

} // namespace
