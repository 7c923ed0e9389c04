#include "common/MoneyDisplay.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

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
