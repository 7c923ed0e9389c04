#include "budget/Recalculation.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

class RecalculationTest : public testing::Test {
protected:
    void add(SectionId id, const QString& category, const QString& amount,
             const QString& howOften) {
        sheet.section(id).place(Row{category, QString(), amount, howOften});
    }

    RecalcResult run() const { return recalculate(sheet, details, regional); }

    static std::int64_t raw(Money m) { return m.tenThousandths(); }

    RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    BudgetSheet sheet;
    BudgetDetails details;
};

TEST_F(RecalculationTest, WagesOfMainEarnerAndPartner) {
    details.payPerPeriod = QStringLiteral("500");
    details.payFrequency = QStringLiteral("Weekly");
    EXPECT_EQ(raw(run().totals.wages), 260000000);

    details.partnerPayPerPeriod = QStringLiteral("1000");
    EXPECT_EQ(raw(run().totals.wages), 260000000); // no partner frequency: nothing added
    details.partnerPayFrequency = QStringLiteral("Monthly");
    const RecalcResult r = run();
    EXPECT_EQ(r.status, RecalcStatus::Complete);
    EXPECT_EQ(raw(r.totals.wages), 380000000);
    EXPECT_EQ(raw(r.totals.totalIncome()), 380000000);
}

TEST_F(RecalculationTest, TotalsAndDissectionOfAWholeBudget) {
    details.payPerPeriod = QStringLiteral("2000");
    details.payFrequency = QStringLiteral("Fortnightly");
    add(SectionId::Income, "Interest", "100", "This Time Only");
    add(SectionId::Income, "Gifts", "100", "Annually");
    add(SectionId::Income, "Gifts", "", "Annually"); // not an entry
    add(SectionId::Expense, "Food", "19.99", "Weekly");
    add(SectionId::Expense, "Home", "40", "");
    add(SectionId::Expense, "", "10", "Monthly");
    add(SectionId::LongTerm, "Vehicle", "1000", "3");
    add(SectionId::LongTerm, "Home", "25", "2");
    add(SectionId::LongTerm, "Other", "", ""); // no amount: the empty life span is not read
    add(SectionId::Savings, "food", "50", "Weekly");
    add(SectionId::Savings, "Travel", "50", "Annually"); // no pay frequency: 0

    const RecalcResult r = run();
    ASSERT_EQ(r.status, RecalcStatus::Complete) << r.message.toStdString();
    EXPECT_EQ(r.message, QString());
    EXPECT_EQ(raw(r.totals.wages), 520000000);
    EXPECT_EQ(raw(r.totals.additionalIncome), 2000000);
    EXPECT_EQ(raw(r.totals.regularExpenses), 10394800 + 1200000);
    EXPECT_EQ(raw(r.totals.longTerm), 3330000 + 120000);
    EXPECT_EQ(raw(r.totals.savings), 26000000);
    EXPECT_EQ(raw(r.totals.totalIncome()), 522000000);
    EXPECT_EQ(raw(r.totals.totalExpenses()), 11594800 + 3450000 + 26000000);

    // Expense, Long Term, Savings; first spelling kept; empty category of its own.
    QStringList names;
    for (const DissectionEntry& e : r.dissection) {
        names.append(e.category);
    }
    // Other has no amount, so it is not registered.
    ASSERT_EQ(names, (QStringList{"Food", "Home", "", "Vehicle", "Travel"}));
    EXPECT_EQ(r.dissection[0].total, 3639.48f); // 1,039.48 + 2,600.00
    EXPECT_EQ(r.dissection[1].category, QStringLiteral("Home"));
    EXPECT_EQ(r.dissection[1].total, 12.0f); // 0 from the expense, 12 from Long Term
    EXPECT_EQ(r.dissection[2].category, QString());
    EXPECT_EQ(r.dissection[2].total, 120.0f);
    EXPECT_EQ(r.dissection[3].category, QStringLiteral("Vehicle"));
    EXPECT_EQ(r.dissection[4].category, QStringLiteral("Travel"));
    EXPECT_EQ(r.dissection[4].total, 0.0f);
}

struct InvalidCase {
    SectionId section;
    const char* message;
};

class RecalculationInvalidAmountTest : public RecalculationTest,
                                       public testing::WithParamInterface<InvalidCase> {};

TEST_P(RecalculationInvalidAmountTest, StopsAtTheFirstInvalidAmountKeepingEarlierTotals) {
    details.payPerPeriod = QStringLiteral("500");
    details.payFrequency = QStringLiteral("Weekly");
    for (const SectionId id : kSections) {
        const QString howOften = id == SectionId::LongTerm ? "1" : "Weekly";
        add(id, "Before", "10", howOften);
        if (id == GetParam().section) {
            add(id, "Bad", "1,200.00", howOften);
            add(id, "After", "10", howOften); // never reached
        }
    }
    const RecalcResult r = run();
    EXPECT_EQ(r.status, RecalcStatus::InvalidAmount);
    EXPECT_EQ(r.message, QString::fromLatin1(GetParam().message));
    EXPECT_EQ(raw(r.totals.wages), 260000000);
    // Sections before the failing one are complete, its own holds the rows
    // before the failing row, later ones stay 0.
    const std::array<Money, 4> sections = {r.totals.additionalIncome, r.totals.regularExpenses,
                                           r.totals.longTerm, r.totals.savings};
    const auto failing = static_cast<std::size_t>(GetParam().section);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::int64_t expected = i > failing ? 0 : (i == 2 ? 100000 : 5200000);
        EXPECT_EQ(raw(sections[i]), expected) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RecalculationInvalidAmountTest,
    testing::Values(
        InvalidCase{SectionId::Income,
                    "One or more Additional Income entries have invalid amounts"},
        InvalidCase{SectionId::Expense, "One or more Expense entries have invalid amounts"},
        InvalidCase{SectionId::LongTerm, "One or more Long Term entries have invalid amounts"},
        InvalidCase{SectionId::Savings, "One or more Saving entries have invalid amounts"}));

struct ErrorCase {
    const char* pay;
    const char* partnerPay;
    const char* lifeSpan;
    const char* amount;
    const char* message;
};

class RecalculationErrorTest : public RecalculationTest,
                               public testing::WithParamInterface<ErrorCase> {};

TEST_P(RecalculationErrorTest, EndsWithAnErrorNamingTheText) {
    const ErrorCase& c = GetParam();
    details.payPerPeriod = QString::fromLatin1(c.pay);
    details.payFrequency = QStringLiteral("Monthly");
    details.partnerPayPerPeriod = QString::fromLatin1(c.partnerPay);
    details.partnerPayFrequency = QStringLiteral("Weekly");
    add(SectionId::Expense, "Food", "10", "Weekly");
    add(SectionId::LongTerm, "Car", QString::fromLatin1(c.amount), QString::fromLatin1(c.lifeSpan));
    add(SectionId::Savings, "Travel", "10", "Weekly");
    const RecalcResult r = run();
    EXPECT_EQ(r.status, RecalcStatus::Error);
    EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    EXPECT_EQ(raw(r.totals.savings), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecalculationErrorTest,
    testing::Values(
        ErrorCase{"12OO", "", "5", "1000", "'12OO' is not a valid floating point value"},
        ErrorCase{" ", "", "5", "1000", "' ' is not a valid floating point value"},
        ErrorCase{"1200", "1.2.3", "5", "1000", "'1.2.3' is not a valid floating point value"},
        ErrorCase{"1200", "", "", "1000", "The Long Term entry 'Car' has no Life Span (Yrs)"},
        ErrorCase{"1200", "", "five", "1000",
                  "The Long Term entry 'Car' has a Life Span (Yrs) of 'five', which is not a "
                  "whole number of years"},
        ErrorCase{"1200", "", "0", "1000",
                  "The Long Term entry 'Car' has a Life Span (Yrs) of '0': an amount cannot be "
                  "spread over 0 years"},
        ErrorCase{"1200", "", "1", "1e30", "The yearly amount of '1e30' is too large to be held"},
        ErrorCase{"1e300", "", "1", "1", "The yearly amount of '1e300' is too large to be held"}));

TEST_F(RecalculationTest, SumsBeyondMoneyAreErrorsNotWrapAround) {
    for (int i = 0; i < 10; ++i) {
        add(SectionId::Expense, "Big", "1e14", "Annually"); // 1e18 each fits, ten do not
    }
    RecalcResult r = run();
    EXPECT_EQ(r.status, RecalcStatus::Error);
    EXPECT_EQ(r.message, QStringLiteral("The yearly totals are too large to be held"));
    EXPECT_GT(raw(r.totals.regularExpenses), 0);

    // Each total fits, total income does not.
    sheet.resetAll();
    details.payPerPeriod = QStringLiteral("9e12");
    details.payFrequency = QStringLiteral("Weekly");
    add(SectionId::Income, "Big", "4.68e14", "Annually");
    r = run();
    EXPECT_EQ(r.status, RecalcStatus::Error);
    EXPECT_EQ(r.message, QStringLiteral("The yearly totals are too large to be held"));
}

TEST_F(RecalculationTest, MoreThanAHundredCategoriesAreAllKept) {
    for (int i = 0; i < 250; ++i) {
        add(SectionId::Expense, QStringLiteral("Category %1").arg(i), QStringLiteral("1"),
            QStringLiteral("Annually"));
    }
    add(SectionId::Savings, "CATEGORY 249", "1", "Weekly");
    const RecalcResult r = run();
    ASSERT_EQ(r.status, RecalcStatus::Complete);
    ASSERT_EQ(r.dissection.size(), 250);
    EXPECT_EQ(r.dissection.last().category, QStringLiteral("Category 249"));
    EXPECT_EQ(r.dissection.last().total, 53.0f);
    EXPECT_EQ(raw(r.totals.regularExpenses), 2500000);
}

// Money is shown to the cent from the value held; beyond seven integer digits
// in the scientific form with seven significant digits.
TEST_F(RecalculationTest, SummaryLabelsShowMoneyToTheCent) {
    YearlyTotals totals;
    totals.wages = Money::fromTenThousandths(200000000000); // 20,000,000
    totals.additionalIncome = Money::fromTenThousandths(1234567891);
    totals.regularExpenses = Money::fromTenThousandths(-12345000);
    SummaryLabels labels = summaryLabels(totals, regional);
    EXPECT_EQ(labels.wages, QStringLiteral("2E7"));
    // Shown to the cent: seven significant digits would show 123,456.80.
    EXPECT_EQ(labels.additional, QStringLiteral("$123,456.79"));
    EXPECT_EQ(labels.income, QStringLiteral("2.012346E7"));
    EXPECT_EQ(labels.longTerm, QStringLiteral("$0.00"));
    EXPECT_EQ(labels.regulars, regional.currencyForm(QStringLiteral("1,234.50"), true));
    EXPECT_EQ(labels.expenses, labels.regulars);

    totals = YearlyTotals{};
    totals.savings = Money::fromTenThousandths(520000000);
    labels = summaryLabels(totals, RegionalSettings::fromName(QStringLiteral("de_DE")));
    EXPECT_TRUE(labels.savings.startsWith(QStringLiteral("52.000,00")))
        << labels.savings.toStdString();
}

// An entry that has an amount but a How Often its section does not count
// adds nothing; the Summary says how many there are.
TEST_F(RecalculationTest, CountsTheEntriesTheirHowOftenLeavesOut) {
    add(SectionId::Income, "Job", "100", "monthly");   // another letter case
    add(SectionId::Expense, "Food", "10", "");         // none at all
    add(SectionId::Expense, "Food", "", "Fortnight");  // no amount: not an entry
    add(SectionId::Expense, "Food", "10", "Weekly");   // counted
    add(SectionId::LongTerm, "Car", "1000", "5");      // a life span, not a How Often
    add(SectionId::Savings, "Trip", "50", "Annually"); // not a pay frequency
    const RecalcResult r = run();
    EXPECT_EQ(r.status, RecalcStatus::Complete);
    EXPECT_EQ(r.notCounted, 3);
    EXPECT_EQ(raw(r.totals.regularExpenses), 5200000);
}

// The Long Term row being filled in has its Amount Required typed but not
// yet its Life Span: it waits instead of stopping every total, and only
// that row does.
TEST_F(RecalculationTest, ARowInProgressWaitsForItsLifeSpan) {
    add(SectionId::Expense, "Food", "10", "Weekly");
    add(SectionId::LongTerm, "Car", "1000", "5");
    add(SectionId::LongTerm, "Boat", "600", "");
    add(SectionId::Savings, "Trip", "10", "Weekly");
    const RecalcResult waiting =
        recalculate(sheet, details, regional, RowInProgress{SectionId::LongTerm, 1});
    EXPECT_EQ(waiting.status, RecalcStatus::Complete);
    EXPECT_EQ(raw(waiting.totals.longTerm), 2000000);
    EXPECT_EQ(raw(waiting.totals.savings), 5200000);

    for (const RowInProgress other :
         {RowInProgress{SectionId::LongTerm, 0}, RowInProgress{SectionId::Expense, 1}}) {
        const RecalcResult left = recalculate(sheet, details, regional, other);
        EXPECT_EQ(left.status, RecalcStatus::Error);
        EXPECT_EQ(left.message,
                  QStringLiteral("The Long Term entry 'Boat' has no Life Span (Yrs)"));
    }
}

// Seven significant digits made up the cents of these totals: 148,486.20 for
// 101,513.00 + 46,973.15, and 122,353.30 where the report prints 122,353.28.
TEST_F(RecalculationTest, TotalsOfAHundredThousandAndMoreKeepTheirCents) {
    YearlyTotals totals;
    totals.wages = Money::fromTenThousandths(1015130000);
    totals.additionalIncome = Money::fromTenThousandths(469731500);
    totals.regularExpenses = Money::fromTenThousandths(1123532800);
    totals.longTerm = Money::fromTenThousandths(100000000);
    totals.savings = Money::fromTenThousandths(49); // half a cent, less a hair
    const SummaryLabels labels = summaryLabels(totals, regional);
    EXPECT_EQ(labels.wages, QStringLiteral("$101,513.00"));
    EXPECT_EQ(labels.additional, QStringLiteral("$46,973.15"));
    EXPECT_EQ(labels.income, QStringLiteral("$148,486.15"));
    EXPECT_EQ(labels.regulars, QStringLiteral("$112,353.28"));
    EXPECT_EQ(labels.savings, QStringLiteral("$0.00"));
    EXPECT_EQ(labels.expenses, QStringLiteral("$122,353.28"));
}

// 1025.06 held in single precision and times 52 is 53,303.1230, shown as
// 53,303.12; two of them were shown as totalling 106,606.25, a cent more than
// the two amounts the report prints above its total.
TEST_F(RecalculationTest, ShownTotalsAreTheSumsOfTheAmountsAsShown) {
    details.payPerPeriod = QStringLiteral("1025.06");
    details.payFrequency = QStringLiteral("Weekly");
    details.partnerPayPerPeriod = QStringLiteral("1025.06");
    details.partnerPayFrequency = QStringLiteral("Weekly");
    add(SectionId::Expense, "Rent", "1025.06", "Weekly");
    add(SectionId::Expense, "Rent", "1025.06", "Weekly");
    const RecalcResult r = run();
    EXPECT_EQ(raw(r.totals.regularExpenses), 1066062460);
    EXPECT_EQ(raw(r.shown.regularExpenses), 1066062400);
    const SummaryLabels labels = summaryLabels(r.shown, regional);
    EXPECT_EQ(labels.regulars, QStringLiteral("$106,606.24"));
    EXPECT_EQ(labels.expenses, QStringLiteral("$106,606.24"));
    // The wages are exact cents either way: a pay of two decimals times 52.
    EXPECT_EQ(labels.wages, QStringLiteral("$106,606.24"));
    EXPECT_EQ(labels.income, QStringLiteral("$106,606.24"));
}

} // namespace
