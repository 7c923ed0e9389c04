/*
 * Tests PaymentCalendar, which dates payment k from a first date in steps of a fixed number of
 * days or of calendar months, along with the LoanFrequency tables. Under the month rule every date
 * takes its day from the first date, cut to the last day of a shorter month. A date past the
 * latest representable one comes back invalid. maxPeriods bounds the payment count so that the
 * last payment still falls within year 9999.
 */
#include "loan/PaymentCalendar.h"

#include "loan/LoanTypes.h"

#include <gtest/gtest.h>

namespace {

struct CalendarCase {
    QDate first;
    // Payment index. The cases show that 0 and negative values both give the first date.
    std::int64_t k;
    // Step in days, or kMonth for the calendar-month rule.
    std::int32_t days;
    QDate expected;
};

class PaymentCalendarCasesTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(PaymentCalendarCasesTest, DatesPaymentK) {
    const CalendarCase c = GetParam();
    // Worked weekly case: from 2024-03-01, payment 10 is 70 days on, which is 30 days to March 31,
    // 30 more to April 30, then 10 to May 10.
    EXPECT_EQ(PaymentCalendar(c.first, c.days).dateOf(c.k), c.expected)
        << c.first.toString(Qt::ISODate).toStdString() << " + " << c.k;
}

constexpr std::int32_t kMonth = LoanFrequency::kCalendarMonth;

INSTANTIATE_TEST_SUITE_P(Dates, PaymentCalendarCasesTest,
                         ::testing::Values(
                             // The day comes from the first date every time, cut in short months.
                             CalendarCase{QDate(2024, 1, 31), 1, kMonth, QDate(2024, 2, 28)},
                             CalendarCase{QDate(2024, 1, 31), 2, kMonth, QDate(2024, 3, 31)},
                             CalendarCase{QDate(2024, 1, 31), 3, kMonth, QDate(2024, 4, 30)},
                             CalendarCase{QDate(2024, 2, 29), 12, kMonth, QDate(2025, 2, 28)},
                             CalendarCase{QDate(2024, 2, 29), 1, kMonth, QDate(2024, 3, 29)},
                             CalendarCase{QDate(2024, 1, 15), 300, kMonth, QDate(2049, 1, 15)},
                             CalendarCase{QDate(2024, 11, 30), 2, kMonth, QDate(2025, 1, 30)},
                             // No payments: the first date itself, with the month rule's cut.
                             CalendarCase{QDate(2024, 2, 29), 0, kMonth, QDate(2024, 2, 28)},
                             CalendarCase{QDate(2024, 1, 31), 0, kMonth, QDate(2024, 1, 31)},
                             CalendarCase{QDate(2024, 1, 31), -5, kMonth, QDate(2024, 1, 31)},
                             CalendarCase{QDate(2024, 3, 1), 10, 7, QDate(2024, 5, 10)},
                             CalendarCase{QDate(2024, 3, 1), 2, 14, QDate(2024, 3, 29)},
                             CalendarCase{QDate(2024, 3, 1), 13, 28, QDate(2025, 2, 28)},
                             CalendarCase{QDate(2024, 3, 1), 0, 7, QDate(2024, 3, 1)},
                             // The last representable month and beyond.
                             CalendarCase{QDate(9999, 11, 30), 1, kMonth, QDate(9999, 12, 30)},
                             CalendarCase{QDate(9999, 11, 30), 2, kMonth, QDate()},
                             CalendarCase{QDate(9999, 12, 24), 1, 7, QDate(9999, 12, 31)},
                             CalendarCase{QDate(9999, 12, 25), 1, 7, QDate()}));

// For each of the four steps, the bound exceeds 90,000 payments. The payment at the bound still
// falls in year 9999 and the next one is invalid.
TEST(PaymentCalendar, BoundKeepsTheLastPaymentInYear9999) {
    for (std::int32_t days : {7, 14, 28, kMonth}) {
        const PaymentCalendar calendar(QDate(2024, 1, 31), days);
        const std::int64_t max = calendar.maxPeriods();
        EXPECT_GT(max, 90000);
        EXPECT_LE(calendar.dateOf(max), PaymentCalendar::latestDate());
        EXPECT_EQ(calendar.dateOf(max).year(), 9999);
        EXPECT_FALSE(calendar.dateOf(max + 1).isValid());
    }
}

// Indexes 0 to 3 run Weekly, Fortnightly, 4 Weekly, Monthly. Monthly has no fixed day count, so
// daysPerPeriod(3) is −1.
TEST(LoanFrequency, FourFrequenciesWithTheirSteps) {
    EXPECT_EQ(LoanFrequency::captions(),
              QStringList({QStringLiteral("Weekly"), QStringLiteral("Fortnightly"),
                           QStringLiteral("4 Weekly"), QStringLiteral("Monthly")}));
    EXPECT_EQ(LoanFrequency::paymentsPerYear(0), 52);
    EXPECT_EQ(LoanFrequency::paymentsPerYear(2), 13);
    EXPECT_EQ(LoanFrequency::daysPerPeriod(1), 14);
    EXPECT_EQ(LoanFrequency::daysPerPeriod(3), -1);
}

} // namespace
