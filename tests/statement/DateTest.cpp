/*
 * Checks how a date string is read, both with no format and with a format given. With no format,
 * one `WrittenDate::read` result answers for day-first and month-first order; each case gives the
 * ISO date expected under each order, or an empty string where that order cannot read it. With a
 * format, the format decides and both orders agree. `DateOrderVote` gathers many read dates and
 * picks one order for them. `checkDateFormat` returns an empty string for an accepted format and a
 * message otherwise.
 */
#include "statement/StatementDate.h"

#include <gtest/gtest.h>

namespace {

// One row: the text, then the ISO date expected when it is read day first and when it is read
// month first.
struct DateCase {
    const char16_t* text;
    const char* dayFirst;   // ISO, or "" for no date
    const char* monthFirst; // ISO, or "" for no date
};

// For example, "01/02/2025" is 1 February day first and 2 January month first, while "31/01/2025"
// reads only day first because there is no month 31. Year-first, compact and month-name forms give
// the same date both ways. Two-digit years split at 69/70: 69 becomes 2069 and 70 becomes 1970.
// Dates that do not exist on the calendar, such as 31/02 or 29/02/2025, give nothing. So do
// trailing words and a missing year, while a trailing time or zone is accepted.
const DateCase kDates[] = {
    {u"31/01/2025", "2025-01-31", ""},
    {u"01/02/2025", "2025-02-01", "2025-01-02"},
    {u"01/31/2025", "", "2025-01-31"},
    {u"1-2-25", "2025-02-01", "2025-01-02"},
    {u"31.1.2025", "2025-01-31", ""},
    {u"31 01 2025", "2025-01-31", ""},
    {u"1/31'25", "", "2025-01-31"}, // Quicken's own
    {u"31/01/69", "2069-01-31", ""},
    {u"31/01/70", "1970-01-31", ""},
    {u"2025-01-31", "2025-01-31", "2025-01-31"},
    {u"2025/1/31", "2025-01-31", "2025-01-31"},
    {u"20250131", "2025-01-31", "2025-01-31"},
    {u"20250131120000", "2025-01-31", "2025-01-31"},
    {u"31 Jan 2025", "2025-01-31", "2025-01-31"},
    {u"31-Jan-2025", "2025-01-31", "2025-01-31"},
    {u"31-JAN-25", "2025-01-31", "2025-01-31"},
    {u"Jan 31, 2025", "2025-01-31", "2025-01-31"},
    {u"January 31 2025", "2025-01-31", "2025-01-31"},
    {u"1 Sept 2025", "2025-09-01", "2025-09-01"},
    {u"Fri 31 Jan 2025", "2025-01-31", "2025-01-31"},
    {u"Friday, 31 January 2025", "2025-01-31", "2025-01-31"},
    {u"31/01/2025 10:15", "2025-01-31", ""},
    {u"31/01/2025 9:05:00 AM", "2025-01-31", ""},
    {u"2025-01-31T23:59:59+10:00", "2025-01-31", "2025-01-31"},
    {u" 31/01/2025 ", "2025-01-31", ""},
    {u"31/02/2025", "", ""},
    {u"29/02/2024", "2024-02-29", ""},
    {u"29/02/2025", "", ""},
    {u"2025-13-01", "", ""},
    {u"13/13/2025", "", ""},
    {u"31/01", "", ""},
    {u"31/01/2025x", "", ""},
    {u"31/01/2025 pending", "", ""},
    {u"31//01//2025//", "", ""},
    {u"Janx 31 2025", "", ""},
    {u"Jan Feb 2025", "", ""},
    {u"31 Jan 225", "", ""},
    {u"hello", "", ""},
    {u"", "", ""},
    {u"2025013", "", ""},
    {u"20251301", "", ""},
};

// An invalid date maps to an empty string, so it compares equal to an empty `""` expectation.
QString iso(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Each text is read once, and that one result is asked for both orders; the streamed text names a
// failing case.
TEST(StatementDate, ReadsEachFormBothWays) {
    for (const DateCase& c : kDates) {
        const QString text = QString::fromUtf16(c.text);
        const WrittenDate date = WrittenDate::read(text);
        EXPECT_EQ(iso(date.date(DateOrder::DayFirst)), QString::fromLatin1(c.dayFirst))
            << text.toStdString();
        EXPECT_EQ(iso(date.date(DateOrder::MonthFirst)), QString::fromLatin1(c.monthFirst))
            << text.toStdString();
    }
}

// With a format given, the order argument no longer matters. "31/01/2025" under MM/dd/yyyy fails
// because 31 is no month. A time after the formatted part is still accepted.
TEST(StatementDate, AGivenFormatDecides) {
    const struct {
        const char16_t* text;
        const char16_t* format;
        const char* date;
    } cases[] = {
        {u"01/02/2025", u"MM/dd/yyyy", "2025-01-02"},
        {u"31.01.25", u"dd.MM.yy", "2025-01-31"}, // two digits are this century
        {u"31.01.99", u"dd.MM.yy", "1999-01-31"},
        {u"2025-01-31 10:00", u"yyyy-MM-dd", "2025-01-31"},
        {u"31 Jan 2025", u"d MMM yyyy", "2025-01-31"},
        {u"31/01/2025", u"MM/dd/yyyy", ""},
        {u"", u"dd/MM/yyyy", ""},
    };
    for (const auto& c : cases) {
        const WrittenDate date =
            WrittenDate::read(QString::fromUtf16(c.text), QString::fromUtf16(c.format));
        EXPECT_EQ(iso(date.date(DateOrder::DayFirst)), QString::fromLatin1(c.date))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(iso(date.date(DateOrder::MonthFirst)), QString::fromLatin1(c.date));
    }
}

// Month first wins only when more dates read only month first than read only day first. A tie goes
// to day first. Dates that read both ways or neither way do not count: in the fifth case, two
// month-first-only dates beat one date that reads neither way.
TEST(StatementDate, DayFirstUnlessOnlyMonthFirstReads) {
    const struct {
        std::initializer_list<const char16_t*> dates;
        DateOrder order;
    } cases[] = {
        {{u"01/02/2025", u"02/03/2025"}, DateOrder::DayFirst},
        {{u"01/02/2025", u"31/01/2025"}, DateOrder::DayFirst},
        {{u"01/02/2025", u"01/31/2025"}, DateOrder::MonthFirst},
        {{u"2025-01-31", u"31 Jan 2025"}, DateOrder::DayFirst},
        // One date reads neither way: the rest decide.
        {{u"01/13/2025", u"01/14/2025", u"31/02/2025"}, DateOrder::MonthFirst},
        // As many read each way only: day first.
        {{u"13/01/2025", u"01/13/2025"}, DateOrder::DayFirst},
    };
    for (const auto& c : cases) {
        DateOrderVote vote;
        for (const char16_t* text : c.dates) {
            vote.add(WrittenDate::read(QString::fromUtf16(text)));
        }
        EXPECT_EQ(vote.order(), c.order) << QString::fromUtf16(*c.dates.begin()).toStdString();
    }
}

// A format is refused when it is empty, lacks a year ("dd/MM"), lacks a day and month ("yyyy"), or
// holds only a time ("hh:mm").
TEST(StatementDate, DateFormatsTheUserGives) {
    EXPECT_EQ(checkDateFormat(QStringLiteral("dd/MM/yyyy")), QString());
    EXPECT_EQ(checkDateFormat(QStringLiteral("d MMM yy")), QString());
    for (const char16_t* bad : {u"", u"dd/MM", u"yyyy", u"hh:mm"}) {
        EXPECT_NE(checkDateFormat(QString::fromUtf16(bad)), QString())
            << QString::fromUtf16(bad).toStdString();
    }
}

} // namespace
