// What the lender's method accepts: typed figures read exactly, and settings
// refused with the field they belong to and a sentence saying why.
#include "common/RegionalSettings.h"
#include "loan/lender/LenderNumbers.h"
#include "loan/lender/LenderSchedule.h"
#include "loan/lender/LenderValidation.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Built once on the first call and shared by every case that does not ask for German settings.
const RegionalSettings& australia() {
    static const RegionalSettings r = RegionalSettings::fromName(QStringLiteral("en_AU"));
    return r;
}

TEST(LenderNumbers, AmountsAreWholeCentsAndRatesWholeThousandths) {
    const RegionalSettings germany = RegionalSettings::fromName(QStringLiteral("de_DE"));
    // Amounts read to whole cents, with at most two typed decimals, and must be below a trillion.
    // Rates read to thousandths of a percent, with at most three decimals, and must be from 0 to
    // 100. "1.230" is refused although its last digit is 0, so the limit counts the decimals
    // typed. Surrounding spaces are trimmed, a leading point is accepted, and exponents, thousands
    // separators, nan and infinity are all refused as not numbers.
    const struct {
        const char* text;
        bool german;
        bool rate;
        std::optional<std::int64_t> value;
        const char* error;
    } cases[] = {
        {"500000", false, false, 50'000'000, ""},
        {"2997.75", false, false, 299'775, ""},
        {" 12.5 ", false, false, 1'250, ""},
        {"0.07", false, false, 7, ""},
        {".5", false, false, 50, ""},
        {"2997,75", true, false, 299'775, ""},
        {"999999999999.99", false, false, 99'999'999'999'999, ""},
        {"1.234", false, false, std::nullopt, "'1.234' has more than two decimals"},
        {"1.230", false, false, std::nullopt, "'1.230' has more than two decimals"},
        {"nan", false, false, std::nullopt, "'nan' is not a number"},
        {"NaN", false, false, std::nullopt, "'NaN' is not a number"},
        {"inf", false, false, std::nullopt, "'inf' is not a number"},
        {"-infinity", false, false, std::nullopt, "'-infinity' is not a number"},
        {"1e5", false, false, std::nullopt, "'1e5' is not a number"},
        {"1,000", false, false, std::nullopt, "'1,000' is not a number"},
        {"2997.75", true, false, std::nullopt, "'2997.75' is not a number"},
        {"", false, false, std::nullopt, "'' is not a number"},
        {".", false, false, std::nullopt, "'.' is not a number"},
        {"-5", false, false, std::nullopt, "'-5' is below 0"},
        {"1000000000000", false, false, std::nullopt,
         "'1000000000000' is too large: amounts are less than a trillion"},
        {"99999999999999999999999", false, false, std::nullopt,
         "'99999999999999999999999' is too large"},
        {"6", false, true, 6'000, ""},
        {"6.125", false, true, 6'125, ""},
        {"0", false, true, 0, ""},
        {"100", false, true, 100'000, ""},
        {"6,5", true, true, 6'500, ""},
        {"6.1255", false, true, std::nullopt, "'6.1255' has more than three decimals"},
        {"100.001", false, true, std::nullopt, "'100.001' is more than 100 per cent"},
        {"-1", false, true, std::nullopt, "'-1' is below 0"},
        {"Infinity", false, true, std::nullopt, "'Infinity' is not a number"},
    };
    // A 23-digit amount gets the short "too large" message, without the trillion clause that
    // "1000000000000" gets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RegionalSettings& regional = c.german ? germany : australia();
        const QString text = QString::fromUtf8(c.text);
        const LenderNumbers::Read read = c.rate ? LenderNumbers::readRate(text, regional)
                                                : LenderNumbers::readCents(text, regional);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.error.toStdString(), c.error);
    }
    // readYears takes no regional settings and accepts only whole numbers.
    EXPECT_EQ(LenderNumbers::readYears(QStringLiteral("30")).value, 30);
    EXPECT_EQ(LenderNumbers::readYears(QStringLiteral("2.5")).error,
              QStringLiteral("'2.5' is not a whole number of years"));
}

// A baseline that passes validation: 500,000.00 held in cents, 6.000% held in thousandths of a
// percent, and 30 years. Each refusal case changes one thing from it, so the refusal can come only
// from that change.
LenderSettings usable() {
    LenderSettings s;
    s.amount = 50'000'000;
    s.rate = 6'000;
    s.years = 30;
    s.settlement = QDate(2025, 1, 15);
    return s;
}

// index is -1 for a single setting and the list position for an entry of rateChanges, deposits or
// lumpSums. Each message names the field and the rule broken.
TEST(LenderValidation, EachRefusalNamesItsField) {
    const struct {
        const char* name;
        std::function<void(LenderSettings&)> change;
        LenderField field;
        int index;
        const char* message;
    } cases[] = {
        {"no amount", [](LenderSettings& s) { s.amount = 0; }, LenderField::Amount, -1,
         "The loan amount must be more than 0."},
        {"too large an amount", [](LenderSettings& s) { s.amount = LenderLimits::kMaxAmount + 1; },
         LenderField::Amount, -1, "The loan amount must be less than a trillion."},
        {"a rate above 100", [](LenderSettings& s) { s.rate = 100'001; }, LenderField::Rate, -1,
         "The interest rate must be from 0 to 100 per cent."},
        {"no years", [](LenderSettings& s) { s.years = 0; }, LenderField::Period, -1,
         "The loan period must be from 1 to 50 years."},
        {"51 years", [](LenderSettings& s) { s.years = 51; }, LenderField::Period, -1,
         "The loan period must be from 1 to 50 years."},
        {"11 years interest-only", [](LenderSettings& s) { s.interestOnlyYears = 11; },
         LenderField::InterestOnly, -1, "The interest-only period must be from 0 to 10 years."},
        {"interest-only as long as the term",
         [](LenderSettings& s) {
             s.years = 5;
             s.interestOnlyYears = 5;
         },
         LenderField::InterestOnly, -1,
         "The interest-only period must be shorter than the loan period."},
        {"no settlement", [](LenderSettings& s) { s.settlement = QDate(); },
         LenderField::Settlement, -1, "The settlement date is not a date."},
        {"settled too late", [](LenderSettings& s) { s.settlement = QDate(9900, 1, 1); },
         LenderField::Settlement, -1, "The settlement date must be before the year 9900."},
        {"a first repayment before settlement",
         [](LenderSettings& s) { s.firstRepayment = QDate(2025, 1, 14); },
         LenderField::FirstRepayment, -1,
         "The first repayment date cannot be before the settlement date."},
        {"a rate change on the settlement date",
         [](LenderSettings& s) {
             // A rate change dated on settlement itself is refused: it must come strictly after.
             s.rateChanges = {{QDate(2025, 1, 15), 5'000}};
         },
         LenderField::RateChange, 0, "A rate change must be dated after the settlement date."},
        {"a rate change before settlement",
         [](LenderSettings& s) {
             // The second entry is the bad one, so the index reported is its position in the list,
             // 1, not its place in date order.
             s.rateChanges = {{QDate(2026, 1, 1), 5'000}, {QDate(2024, 1, 1), 5'000}};
         },
         LenderField::RateChange, 1, "A rate change must be dated after the settlement date."},
        {"two rate changes on one date",
         [](LenderSettings& s) {
             // When two changes share a date, the later entry in the list, index 1, is the one
             // named, even though its mode differs from the first.
             s.rateChanges = {{QDate(2026, 1, 1), 5'000},
                              {QDate(2026, 1, 1), 7'000, RateChangeMode::Keep}};
         },
         LenderField::RateChange, 1, "Two rate changes fall on one date."},
        {"a changed rate above 100",
         [](LenderSettings& s) {
             s.rateChanges = {{QDate(2026, 1, 1), 150'000}};
         },
         LenderField::RateChange, 0, "A rate change's rate must be from 0 to 100 per cent."},
        {"a negative offset", [](LenderSettings& s) { s.offset = -1; }, LenderField::Offset, -1,
         "The offset balance cannot be below 0."},
        {"too large a deposit",
         [](LenderSettings& s) {
             s.deposit = {LenderLimits::kMaxAmount + 1, LenderFrequency::Weekly};
         },
         LenderField::Deposit, -1, "The regular deposit must be less than a trillion."},
        {"a deposit before settlement",
         [](LenderSettings& s) {
             // One day before settlement is refused, while UsableSettingsAtTheirLimits accepts a
             // deposit dated on settlement itself.
             s.deposits = {{QDate(2025, 1, 14), 100}};
         },
         LenderField::DatedDeposit, 0, "A deposit cannot be dated before the settlement date."},
        {"a negative extra", [](LenderSettings& s) { s.extra = -5; }, LenderField::Extra, -1,
         "The extra repayment cannot be below 0."},
        {"a lump sum on the settlement date",
         [](LenderSettings& s) {
             s.lumpSums = {{QDate(2025, 1, 15), 100}};
         },
         LenderField::LumpSum, 0, "A lump sum must be dated after the settlement date."},
        {"a lump sum of nothing",
         [](LenderSettings& s) {
             s.lumpSums = {{QDate(2026, 1, 15), 0}};
         },
         LenderField::LumpSum, 0, "A lump sum must be more than 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LenderSettings s = usable();
        c.change(s);
        // found is testable as a bool and is set only when some setting is refused.
        const auto found = validateLender(s);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->field, c.field);
        EXPECT_EQ(found->index, c.index);
        EXPECT_EQ(found->message.toStdString(), c.message);
        // The schedule refuses the same settings with the same words.
        const LenderResult r = computeLenderSchedule(s);
        EXPECT_EQ(r.status, LenderStatus::Invalid);
        EXPECT_EQ(r.message, found->message);
        EXPECT_TRUE(r.events.empty());
    }
}

// Each change sits on a limit that the refusals above lie just beyond. It must pass validation and
// give an Ok schedule.
TEST(LenderValidation, UsableSettingsAtTheirLimits) {
    for (const auto& change : std::vector<std::function<void(LenderSettings&)>>{
             [](LenderSettings&) {},
             [](LenderSettings& s) { s.rate = 0; },
             [](LenderSettings& s) { s.rate = LenderLimits::kMaxRate; },
             [](LenderSettings& s) {
                 s.years = 50;
                 s.interestOnlyYears = 10;
             },
             [](LenderSettings& s) { s.years = 1; },
             [](LenderSettings& s) { s.firstRepayment = s.settlement; },
             [](LenderSettings& s) {
                 s.deposits = {{s.settlement, 100}};
             },
             // One after the payoff simply never applies.
             [](LenderSettings& s) {
                 // A rate change dated long after the loan ends is accepted, even though it never
                 // takes effect.
                 s.rateChanges = {{QDate(2099, 1, 1), 9'000}};
             },
             [](LenderSettings& s) { s.offset = LenderLimits::kMaxAmount; },
         }) {
        LenderSettings s = usable();
        change(s);
        EXPECT_FALSE(validateLender(s));
        EXPECT_EQ(computeLenderSchedule(s).status, LenderStatus::Ok);
    }
}

} // namespace
