/*
 * Tests that RegionalSettings built from a locale name gives short dates with the full year that
 * readShortDate reads back unchanged. This is checked for five locales and years up to 9999. It
 * also tests that decimal and group separators and the currency form come from the locale.
 */
#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

class ShortDatesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShortDatesTest, HaveFourDigitYearsAndReadBack) {
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(GetParam()));
    for (const QDate date : {QDate(2024, 1, 31), QDate(2039, 12, 15), QDate(9999, 12, 31),
                             QDate(1999, 2, 28), QDate(2100, 7, 4)}) {
        const QString text = regional.shortDate(date);
        EXPECT_TRUE(text.contains(QString::number(date.year()))) << text.toStdString();
        EXPECT_EQ(regional.readShortDate(text), date) << text.toStdString();
    }
    EXPECT_FALSE(regional.readShortDate(QStringLiteral("not a date")).has_value());
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortDatesTest,
                         ::testing::Values("en_AU", "en_US", "de_DE", "fr_FR", "en_GB"));

TEST(RegionalSettings, SeparatorsComeFromTheLocale) {
    const auto de = RegionalSettings::fromName(QStringLiteral("de_DE"));
    EXPECT_EQ(de.decimalSeparator(), QStringLiteral(","));
    EXPECT_EQ(de.groupSeparator(), QStringLiteral("."));
    // groupDigits takes the integer digits and the decimals apart and joins them with the locale's
    // marks, so de_DE gives 1.234.567,89.
    EXPECT_EQ(de.groupDigits(QStringLiteral("1234567"), QStringLiteral("89")),
              QStringLiteral("1.234.567,89"));
    const auto us = RegionalSettings::fromName(QStringLiteral("en_US"));
    EXPECT_EQ(us.currencyForm(QStringLiteral("5.00"), false), QStringLiteral("$5.00"));
}

} // namespace
