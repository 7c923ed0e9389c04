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
    std::int64_t tenThousandths;
    const char* error;
};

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

constexpr auto In = SectionId::Income;
constexpr auto Ex = SectionId::Expense;
constexpr auto LT = SectionId::LongTerm;
constexpr auto Sv = SectionId::Savings;
constexpr auto Ok = Status::Ok;
constexpr auto Bad = Status::InvalidAmount;
constexpr auto Err = Status::Error;

INSTANTIATE_TEST_SUITE_P(
    Table, EntryYearlyTest,
    testing::Values(
        EntryCase{"en_AU", In, "100", "This Time Only", Ok, 1000000, ""},
        EntryCase{"en_AU", In, "100", "Annually", Ok, 1000000, ""},
        // 19.99 is held as 19.9899997711...; times 520000 rounds to 10,394,800.
        EntryCase{"en_AU", Ex, "19.99", "Weekly", Ok, 10394800, ""},
        // 12345.67 is held as 12345.669921875.
        EntryCase{"en_AU", Ex, "12345.67", "Annually", Ok, 123456699, ""},
        EntryCase{"en_AU", Ex, " 12.5 ", "Monthly", Ok, 1500000, ""},
        EntryCase{"en_AU", Ex, "-20", "Weekly", Ok, -10400000, ""},
        EntryCase{"en_AU", Ex, "1e3", "2 Monthly", Ok, 60000000, ""},
        EntryCase{"en_AU", Ex, "40", "", Ok, 0, ""},
        EntryCase{"en_AU", Ex, "40", "weekly", Ok, 0, ""},
        EntryCase{"en_AU", Sv, "50", "Annually", Ok, 0, ""},
        EntryCase{"en_AU", Sv, "50", "Fortnightly", Ok, 13000000, ""},
        EntryCase{"en_AU", LT, "1000", "3", Ok, 3330000, ""},
        EntryCase{"en_AU", LT, "25", "2", Ok, 120000, ""},
        EntryCase{"en_AU", LT, "35", "2", Ok, 180000, ""},
        EntryCase{"en_AU", LT, "5", "10", Ok, 0, ""},
        EntryCase{"en_AU", LT, "600", " $A", Ok, 600000, ""},
        EntryCase{"en_AU", LT, "-35", "2", Ok, -180000, ""},
        EntryCase{"en_AU", Ex, "1,200.00", "Weekly", Bad, 0,
                  "'1,200.00' is not a valid floating point value"},
        EntryCase{"en_AU", Ex, "$12", "Weekly", Bad, 0,
                  "'$12' is not a valid floating point value"},
        EntryCase{"en_AU", In, " ", "Weekly", Bad, 0, "' ' is not a valid floating point value"},
        EntryCase{"en_AU", LT, "abc", "", Bad, 0, "'abc' is not a valid floating point value"},
        // The message names the entry and its field, so it can be found.
        EntryCase{"en_AU", LT, "1000", "", Err, 0,
                  "The Long Term entry 'Desc' has no Life Span (Yrs)"},
        EntryCase{"en_AU", LT, "1000", "2.5", Err, 0,
                  "The Long Term entry 'Desc' has a Life Span (Yrs) of '2.5', which is not a "
                  "whole number of years"},
        EntryCase{"en_AU", LT, "1000", "0", Err, 0,
                  "The Long Term entry 'Desc' has a Life Span (Yrs) of '0': an amount cannot be "
                  "spread over 0 years"},
        EntryCase{"en_AU", LT, "1000", "$0", Err, 0,
                  "The Long Term entry 'Desc' has a Life Span (Yrs) of '$0': an amount cannot be "
                  "spread over 0 years"},
        EntryCase{"en_AU", Ex, "1e30", "Weekly", Err, 0,
                  "The yearly amount of '1e30' is too large to be held"},
        EntryCase{"en_AU", Ex, "1e39", "Weekly", Err, 0,
                  "The yearly amount of '1e39' is too large to be held"},
        EntryCase{"en_AU", LT, "1e30", "1", Err, 0,
                  "The yearly amount of '1e30' is too large to be held"},
        EntryCase{"de_DE", Ex, "12,5", "Annually", Ok, 125000, ""},
        EntryCase{"de_DE", Ex, "12.5", "Annually", Bad, 0,
                  "'12.5' is not a valid floating point value"}));

TEST(PayYearly, MainAndPartner) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const auto main = YearlyAmount::pay(QStringLiteral("500"), QStringLiteral("Weekly"), regional);
    ASSERT_EQ(main.status, Status::Ok);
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
    EXPECT_EQ(YearlyAmount::addPartnerPay(main.money, QStringLiteral("abc"),
                                          QStringLiteral("Annually"), regional)
                  .money,
              main.money);

    const auto bad = YearlyAmount::pay(QStringLiteral("5OO"), QStringLiteral("Weekly"), regional);
    EXPECT_EQ(bad.status, Status::Error);
    EXPECT_EQ(bad.error, QStringLiteral("'5OO' is not a valid floating point value"));
    const auto huge =
        YearlyAmount::pay(QStringLiteral("1e300"), QStringLiteral("Weekly"), regional);
    EXPECT_EQ(huge.status, Status::Error);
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
