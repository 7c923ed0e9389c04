/*
 * Tests the yearly amount worked out from an entry's amount text and frequency, section by section
 * and under two locales. Results are compared in ten-thousandths along with a status and message.
 * Bad number text gives InvalidAmount, while a bad life span or a yearly amount too large to hold
 * gives Error. Pay, and pay with a partner's pay added, are checked separately, including what
 * happens when the pay text goes unread.
 */
#include "budget/YearlyAmount.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

using Status = YearlyAmount::Status;

struct EntryCase {
    const char* locale;
    SectionId section;
    const char* amount;
    const char* howOften;
    Status status;
    // Expected money in units of 1/10000, so 100 a year is 1000000.
    std::int64_t tenThousandths;
    const char* error;
};

// Lets gtest name a failing case by locale, amount and frequency instead of raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.locale << " '" << c.amount << "' '" << c.howOften << "'";
}

class EntryYearlyTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryYearlyTest, ConvertsByTheSectionRule) {
    const EntryCase& c = GetParam();
    const RegionalSettings regional = RegionalSettings::fromName(QString::fromLatin1(c.locale));
    const Row row{QStringLiteral("Cat"), QStringLiteral("Desc"), QString::fromUtf8(c.amount),
                  QString::fromUtf8(c.howOften)};
    const YearlyAmount::Result r =
        YearlyAmount::entry(c.section, row, YearlyAmount::totalsList(c.section), regional);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.money.tenThousandths(), c.tenThousandths);
    EXPECT_EQ(r.error, QString::fromUtf8(c.error));
}

constexpr auto kIn = SectionId::Income;
constexpr auto kEx = SectionId::Expense;
constexpr auto kLT = SectionId::LongTerm;
constexpr auto kSv = SectionId::Savings;
constexpr auto kOk = Status::Ok;
constexpr auto kBad = Status::InvalidAmount;
constexpr auto kErr = Status::Error;

// Weekly is 52 times: -20 gives -1040 (-10400000); Fortnightly 50 gives 1300; "2 Monthly" 1000
// gives 6000. An empty or lower-case frequency gives 0 with status Ok.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryYearlyTest,
    testing::Values(
        EntryCase{"en_AU", kIn, "100", "This Time Only", kOk, 1000000, ""},
        EntryCase{"en_AU", kIn, "100", "Annually", kOk, 1000000, ""},
        // 19.99 is held as 19.9899997711...; times 520000 rounds to 10,394,800.
        EntryCase{"en_AU", kEx, "19.99", "Weekly", kOk, 10394800, ""},
        // 12345.67 is held as 12345.669921875.
        EntryCase{"en_AU", kEx, "12345.67", "Annually", kOk, 123456699, ""},
        EntryCase{"en_AU", kEx, " 12.5 ", "Monthly", kOk, 1500000, ""},
        EntryCase{"en_AU", kEx, "-20", "Weekly", kOk, -10400000, ""},
        EntryCase{"en_AU", kEx, "1e3", "2 Monthly", kOk, 60000000, ""},
        EntryCase{"en_AU", kEx, "40", "", kOk, 0, ""},
        EntryCase{"en_AU", kEx, "40", "weekly", kOk, 0, ""},
        EntryCase{"en_AU", kSv, "50", "Annually", kOk, 0, ""},
        EntryCase{"en_AU", kSv, "50", "Fortnightly", kOk, 13000000, ""},
        EntryCase{"en_AU", kLT, "1000", "3", kOk, 3330000, ""},
        EntryCase{"en_AU", kLT, "25", "2", kOk, 120000, ""},
        EntryCase{"en_AU", kLT, "35", "2", kOk, 180000, ""},
        EntryCase{"en_AU", kLT, "5", "10", kOk, 0, ""},
        EntryCase{"en_AU", kLT, "600", " $A", kOk, 600000, ""},
        EntryCase{"en_AU", kLT, "-35", "2", kOk, -180000, ""},
        EntryCase{"en_AU", kEx, "1,200.00", "Weekly", kBad, 0,
                  "'1,200.00' is not a valid floating point value"},
        EntryCase{"en_AU", kEx, "$12", "Weekly", kBad, 0,
                  "'$12' is not a valid floating point value"},
        EntryCase{"en_AU", kIn, " ", "Weekly", kBad, 0, "' ' is not a valid floating point value"},
        EntryCase{"en_AU", kLT, "abc", "", kBad, 0, "'abc' is not a valid floating point value"},
        // The message names the entry and its field, so it can be found.
        EntryCase{"en_AU", kLT, "1000", "", kErr, 0,
                  "The Long Term entry 'Desc' has no Life Span (Yrs)"},
        EntryCase{"en_AU", kLT, "1000", "2.5", kErr, 0,
                  "The Long Term entry 'Desc' has a Life Span (Yrs) of '2.5', which is not a "
                  "whole number of years"},
        EntryCase{"en_AU", kLT, "1000", "0", kErr, 0,
                  "The Long Term entry 'Desc' has a Life Span (Yrs) of '0': an amount cannot be "
                  "spread over 0 years"},
        EntryCase{"en_AU", kLT, "1000", "$0", kErr, 0,
                  "The Long Term entry 'Desc' has a Life Span (Yrs) of '$0': an amount cannot be "
                  "spread over 0 years"},
        EntryCase{"en_AU", kEx, "1e30", "Weekly", kErr, 0,
                  "The yearly amount of '1e30' is too large to be held"},
        EntryCase{"en_AU", kEx, "1e39", "Weekly", kErr, 0,
                  "The yearly amount of '1e39' is too large to be held"},
        EntryCase{"en_AU", kLT, "1e30", "1", kErr, 0,
                  "The yearly amount of '1e30' is too large to be held"},
        EntryCase{"de_DE", kEx, "12,5", "Annually", kOk, 125000, ""},
        EntryCase{"de_DE", kEx, "12.5", "Annually", kBad, 0,
                  "'12.5' is not a valid floating point value"}));

TEST(PayYearly, MainAndPartner) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const auto main = YearlyAmount::pay(QStringLiteral("500"), QStringLiteral("Weekly"), regional);
    ASSERT_EQ(main.status, Status::Ok);
    // 500 weekly is 500 × 52 = 26000 a year; adding 1000 monthly (12000) gives 38000.
    EXPECT_EQ(main.money.tenThousandths(), 260000000);
    const auto both = YearlyAmount::addPartnerPay(main.money, QStringLiteral("1000"),
                                                  QStringLiteral("Monthly"), regional);
    EXPECT_EQ(both.money.tenThousandths(), 380000000);

    // Pay is held in extended precision; as a float it would be 1,234,567.875.
    EXPECT_EQ(YearlyAmount::pay(QStringLiteral("1234567.89"), QStringLiteral("Monthly"), regional)
                  .money.tenThousandths(),
              148148146800);

    // Without a pay frequency the text is not read at all.
    EXPECT_EQ(YearlyAmount::pay(QStringLiteral("abc"), QString(), regional).status, Status::Ok);
    // Partner pay that cannot be read leaves the main pay's money unchanged.
    EXPECT_EQ(YearlyAmount::addPartnerPay(main.money, QStringLiteral("abc"),
                                          QStringLiteral("Annually"), regional)
                  .money,
              main.money);

    // The letter O in "5OO" makes pay fail with Error, where an entry would give InvalidAmount.
    const auto bad = YearlyAmount::pay(QStringLiteral("5OO"), QStringLiteral("Weekly"), regional);
    EXPECT_EQ(bad.status, Status::Error);
    EXPECT_EQ(bad.error, QStringLiteral("'5OO' is not a valid floating point value"));
    const auto huge =
        YearlyAmount::pay(QStringLiteral("1e300"), QStringLiteral("Weekly"), regional);
    EXPECT_EQ(huge.status, Status::Error);
    // Adding 52 a year to a total 10 ten-thousandths below the int64 limit overflows and must come
    // back as Error.
    EXPECT_EQ(YearlyAmount::addPartnerPay(Money::fromTenThousandths(INT64_MAX - 10),
                                          QStringLiteral("1"), QStringLiteral("Weekly"), regional)
                  .status,
              Status::Error);
}

TEST(EntryYearlyForReport, SavingsCanUseAllTenFrequencies) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const Row row{"Travel", "", "50", "Annually"};
    EXPECT_EQ(YearlyAmount::entry(SectionId::Savings, row, Frequency::List::All, regional)
                  .money.tenThousandths(),
              500000);
}

} // namespace
