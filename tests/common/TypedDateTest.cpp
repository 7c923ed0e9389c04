/*
 * Tests readTypedDate, which reads typed text into a TypedDateRead holding a date or a problem
 * text. The first suite checks which texts give a date under each locale. Numeric day and month
 * follow the locale's order, with "/", "-", "." or a space between them. A year first always reads
 * as year, month, day, and month names or English abbreviations may come before or after the day.
 * The second suite checks the exact wording of each problem in the locale's own month names.
 */
#include "common/TypedDate.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

struct TypedCase {
    const char* locale;
    const char* text;
    // An invalid QDate marks a case that must give no date and a non-empty problem.
    QDate date; // invalid: no date
};

class TypedDatesTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedDatesTest, ReadAsThePersonMeantThem) {
    const TypedCase c = GetParam();
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(c.locale));
    const TypedDateRead read = readTypedDate(QString::fromUtf8(c.text), regional);
    if (c.date.isValid()) {
        EXPECT_EQ(read.date, c.date);
        EXPECT_TRUE(read.problem.isEmpty());
    } else {
        // gtest builds the message only when the expectation fails, that is when a date is
        // present, so dereferencing it there is sound.
        EXPECT_FALSE(read.date.has_value()) << read.date->toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(read.problem.isEmpty());
    }
}

// The expected date for most cases, and the date the problem texts use as their typing example.
const QDate kLastOfJanuary(2024, 1, 31);

// "31/1/2024" is refused under en_US because month 31 does not exist. "Ma" is refused because it
// fits both March and May. February 29 is accepted in 2024 and refused in 2023. Two-digit years, a
// missing year, an unknown month name and a three-digit day are all refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedDatesTest,
    ::testing::Values(
        // The locale's short date, and other separators in its order.
        TypedCase{"en_AU", "31/1/2024", kLastOfJanuary},
        TypedCase{"en_AU", " 31-01-2024 ", kLastOfJanuary},
        TypedCase{"en_AU", "31 1 2024", kLastOfJanuary},
        TypedCase{"en_US", "1/31/2024", kLastOfJanuary}, TypedCase{"en_US", "31/1/2024", QDate()},
        TypedCase{"de_DE", "31.01.2024", kLastOfJanuary},
        TypedCase{"sv_SE", "2024-01-31", kLastOfJanuary},
        // The year first reads as year, month, day anywhere.
        TypedCase{"en_US", "2024-01-31", kLastOfJanuary},
        // A month by name, either side of the day.
        TypedCase{"en_AU", "31 Jan 2024", kLastOfJanuary},
        TypedCase{"en_AU", "31 january 2024", kLastOfJanuary},
        TypedCase{"en_US", "Jan 31, 2024", kLastOfJanuary},
        TypedCase{"en_AU", "2 Sept 2024", QDate(2024, 9, 2)},
        TypedCase{"de_DE", "1. März 2024", QDate(2024, 3, 1)},
        TypedCase{"de_DE", "1 Mar 2024", QDate(2024, 3, 1)},
        TypedCase{"fr_FR", "1 mai 2024", QDate(2024, 5, 1)},
        // "Ma" fits March and May: not a month.
        TypedCase{"en_AU", "1 Ma 2024", QDate()},
        // Days a month does not have, years without four digits, half dates.
        TypedCase{"en_AU", "31/2/2024", QDate()},
        TypedCase{"en_AU", "29/2/2024", QDate(2024, 2, 29)},
        TypedCase{"en_AU", "29/2/2023", QDate()}, TypedCase{"en_AU", "31/1/24", QDate()},
        TypedCase{"en_AU", "31/1", QDate()}, TypedCase{"en_AU", "31 Jan", QDate()},
        TypedCase{"en_AU", "31 Foo 2024", QDate()}, TypedCase{"en_AU", "131/1/2024", QDate()},
        TypedCase{"en_AU", "", QDate()}));

struct RefusedCase {
    const char* locale;
    const char* text;
    const char* problem;
};

class RefusedDatesTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDatesTest, SayWhyTheyAreNoDate) {
    const RefusedCase c = GetParam();
    const auto regional = RegionalSettings::fromName(QString::fromUtf8(c.locale));
    const TypedDateRead read = readTypedDate(QString::fromUtf8(c.text), regional);
    EXPECT_FALSE(read.date.has_value());
    EXPECT_EQ(read.problem.toStdString(), std::string(c.problem));
}

// Each problem quotes the text with its outer spaces trimmed, as " 1/13/2024 " shows. It then
// gives the month's day count for that year, leap years included, names the month as de_DE writes
// it ("Februar"), or shows the last of January 2024 in the locale's short form and with "Jan".
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedDatesTest,
    ::testing::Values(
        RefusedCase{"en_AU", "31 Feb 2024",
                    "'31 Feb 2024' is not a date: February 2024 has 29 days"},
        RefusedCase{"en_AU", "29/2/2023", "'29/2/2023' is not a date: February 2023 has 28 days"},
        RefusedCase{"en_AU", "31/4/2024", "'31/4/2024' is not a date: April 2024 has 30 days"},
        RefusedCase{"en_AU", "0/4/2024", "'0/4/2024' is not a date: there is no day 0"},
        RefusedCase{"en_AU", " 1/13/2024 ", "'1/13/2024' is not a date: there is no month 13"},
        RefusedCase{"de_DE", "31.02.2024", "'31.02.2024' is not a date: Februar 2024 has 29 days"},
        RefusedCase{"en_AU", "31/1/24", "'31/1/24' is not a date: type the year with four digits"},
        RefusedCase{"en_AU", "31 Jan 24",
                    "'31 Jan 24' is not a date: type the year with four digits"},
        RefusedCase{"en_AU", "31 Foo 2024",
                    "'31 Foo 2024' is not a date: type it as 31/1/2024 or 31 Jan 2024"},
        RefusedCase{"en_US", "tomorrow",
                    "'tomorrow' is not a date: type it as 1/31/2024 or 31 Jan 2024"},
        RefusedCase{"en_AU", "", "'' is not a date: type it as 31/1/2024 or 31 Jan 2024"}));

} // namespace
