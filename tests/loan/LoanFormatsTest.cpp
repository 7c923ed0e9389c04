/*
 * Checks the loan windows' text for figures: the box, label, rate and schedule money formats
 * across locales, stepping a rate a quarter point, and that the shortest float text reads back to
 * the same float. Each case builds its RegionalSettings from a locale name and compares the exact
 * string, including the switch to exponent form for large values.
 */
#include "loan/LoanFormats.h"

#include "common/MoneyDisplay.h"
#include "common/RegionalSettings.h"
#include "loan/SolveLoan.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Picks which of the four formatting functions a case runs.
enum class Format { Box, Label, Rate, Schedule };

struct FormatCase {
    Format format;
    const char* locale;
    double value;
    const char* shown;
};

// Builds fresh regional settings per case, so locales never leak between cases; the trailing empty
// string covers only a value outside the four enumerators.
QString apply(const FormatCase& c) {
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(c.locale));
    switch (c.format) {
    case Format::Box:
        return BoxAmountFormat(c.value, regional);
    case Format::Label:
        return MoneyLabelFormat(c.value, regional);
    case Format::Rate:
        return RateTextFormat(c.value, regional);
    case Format::Schedule:
        return ScheduleMoneyFormat(c.value, regional);
    }
    return {};
}

class LoanFormatCasesTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LoanFormatCasesTest, ShowsTheFigureAsTheWindowsDo) {
    const FormatCase c = GetParam();
    // Streams the input value on failure, since the expected text alone may not show which figure
    // was given.
    EXPECT_EQ(apply(c).toStdString(), std::string(c.shown)) << c.value;
}

// 243,394.72 is the stored single-precision total interest 243394.71875.
// Money is shown to the cent of the value held; seven significant digits
// showed 243394.70 and 1234568.00.
INSTANTIATE_TEST_SUITE_P(
    Figures, LoanFormatCasesTest,
    ::testing::Values(FormatCase{Format::Box, "en_AU", 1477.9825439453125, "1477.98"},
                      FormatCase{Format::Box, "en_AU", 243394.71875, "243394.72"},
                      FormatCase{Format::Box, "en_AU", 1234567.89, "1234567.89"},
                      FormatCase{Format::Box, "en_AU", 9999999.99, "9999999.99"},
                      FormatCase{Format::Box, "en_AU", 151525.296875, "151525.30"},
                      FormatCase{Format::Box, "en_AU", 0, "0.00"},
                      FormatCase{Format::Box, "en_AU", 10000000, "1E7"},
                      FormatCase{Format::Box, "en_AU", 12345678.9, "1.234568E7"},
                      FormatCase{Format::Box, "en_AU", -12.5, "-12.50"},
                      FormatCase{Format::Box, "de_DE", 1477.9825439453125, "1477,98"},
                      FormatCase{Format::Box, "de_DE", 12345678.9, "1,234568E7"},
                      FormatCase{Format::Label, "en_AU", 243394.71875, "$243,394.72"},
                      FormatCase{Format::Label, "en_AU", 115400, "$115,400.00"},
                      FormatCase{Format::Label, "de_DE", 243394.71875, "243.394,72\u00a0\u20ac"},
                      FormatCase{Format::Label, "en_AU", 12345678.9, "1.234568E7"},
                      FormatCase{Format::Rate, "en_AU", 7.75, "7.750%"},
                      FormatCase{Format::Rate, "en_AU", 12.5, "12.500%"},
                      FormatCase{Format::Rate, "en_AU", 0.15000009536743164, "0.150%"},
                      FormatCase{Format::Rate, "en_AU", 0, "0.000%"},
                      FormatCase{Format::Rate, "en_AU", 123.4567, "123.460%"},
                      FormatCase{Format::Rate, "en_AU", -2.5, "-2.500%"},
                      FormatCase{Format::Rate, "fr_FR", 7.75, "7,750%"},
                      FormatCase{Format::Schedule, "en_AU", 1020.0663452148438, "$1,020.07"},
                      FormatCase{Format::Schedule, "en_AU", 123456789.5, "$123,456,789.50"},
                      FormatCase{Format::Schedule, "en_AU", 1234567890.5, "1.23456789E9"},
                      FormatCase{Format::Schedule, "fr_FR", 1020.0663452148438,
                                 "1\u202f020,07\u00a0\u20ac"}));

struct StepCase {
    const char* locale;
    const char* before;
    bool up;
    const char* after;
};

class RateStepCasesTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(RateStepCasesTest, StepsAQuarterPointAndShowsTheValueAsTyped) {
    const StepCase c = GetParam();
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(c.locale));
    // Empty text steps from 0; the result is shown in its shortest form, so 7.25 up gives "7.5",
    // and 1e14 is unchanged by a quarter point at single precision.
    const RateStep step = stepRateText(QString::fromUtf8(c.before), c.up, regional);
    ASSERT_TRUE(step.ok()) << step.error().toStdString();
    EXPECT_EQ(step->toStdString(), std::string(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RateStepCasesTest,
    ::testing::Values(StepCase{"en_AU", "", true, "0.25"}, StepCase{"en_AU", "", false, "-0.25"},
                      StepCase{"en_AU", "7", true, "7.25"}, StepCase{"en_AU", "7.25", true, "7.5"},
                      StepCase{"en_AU", "5.1", true, "5.35"}, StepCase{"en_AU", "0.25", false, "0"},
                      StepCase{"en_AU", "1e14", true, "100000000000000"},
                      StepCase{"en_AU", "0.1", false, "-0.15"},
                      StepCase{"de_DE", "5,1", true, "5,35"},
                      StepCase{"de_DE", "5,35", false, "5,1"}));

TEST(RateStep, KeepsTheSinglePrecisionValue) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    // The text reads back to exactly the single-precision sum, tail included.
    const RateStep step = stepRateText(QStringLiteral("5.1"), true, regional);
    // 5.1 is widened from float to double, stepped, and narrowed back; the read-back must equal
    // that float exactly, not 5.35f.
    EXPECT_EQ(step->toFloat(), static_cast<float>(double(5.1f) + 0.25));
}

TEST(RateStep, RefusesTextThatIsNotANumber) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const RateStep step = stepRateText(QStringLiteral("7%"), true, regional);
    EXPECT_FALSE(step.ok());
    // The refusal's message text is compared word for word.
    EXPECT_EQ(step.error(), QStringLiteral("'7%' is not a valid floating point value"));
}

TEST(ShortestFloatText, ReadsBackToTheSameFloat) {
    const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    // Covers tiny, negative, near the float maximum, and 2^24, where a float can no longer hold
    // every integer.
    for (float v : {5.35f, 0.1f, 1e-7f, 123456.78f, 3.4e38f, -0.003f, 16777216.0f}) {
        const QString text = ShortestFloatText(v, regional);
        // en_AU text uses a point for the decimal, which strtof reads under the default C locale.
        const auto back = std::strtof(text.toStdString().c_str(), nullptr);
        EXPECT_EQ(back, v) << text.toStdString();
    }
}

} // namespace
