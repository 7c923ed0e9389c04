/*
 * Checks how the amortisation report prints schedule rows. Synthetic rows, or rows built from the
 * lender's schedule, are printed through runReport onto a RecordingCanvas inside a PageFrame. The
 * recorded pages are then read back line by line with the ReportReader helpers. The tests cover
 * keeping only anniversary rows in three locales, page breaks and headers, boxes for empty cells,
 * a date that cannot be read, model rows, and the lender's columns.
 */
#include "reports/AmortisationReport.h"

#include "common/RegionalSettings.h"
#include "loan/LoanTypes.h"
#include "loan/PaymentCalendar.h"
#include "loan/lender/LenderSchedule.h"
#include "loan/lender/LenderTexts.h"
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportRun.h"
#include "support/ReportReader.h"

#include <QStandardItemModel>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ReportReader;
using AmortisationReport::ScheduleRows;

namespace {

// The label of the closing row, also used to find that row among the printed dates.
const QString kGrandTotal = QStringLiteral("Grand Total");

// Days between payments, as the loan's frequency gives them.
enum class Every : std::int32_t {
    Week = 7,
    Fortnight = 14,
    // Month is the loan calendar's own value rather than a day count. paymentDate takes it in
    // place of 7 or 14.
    Month = LoanFrequency::kCalendarMonth,
};

// A schedule as the Loan Report window lays it out: the opening row on the
// first payment date, one row per payment dated by the loan's calendar in the
// locale's short date format, the grand total.
ScheduleRows schedule(const QDate& first, Every every, int payments,
                      const RegionalSettings& regional) {
    ScheduleRows rows;
    // In the opening row only the date and the balance are filled in.
    rows << QStringList{regional.shortDate(first), "", "", "", "", "", "$1,000.00"};
    for (int k = 1; k <= payments; ++k) {
        // Payment k is dated from the first date by the loan calendar. Every row has the same
        // amounts, because these tests only look at dates and layout.
        const QDate date = paymentDate(first, k, static_cast<std::int32_t>(every));
        rows << QStringList{regional.shortDate(date),
                            QString::number(k),
                            "$10.00",
                            "$0.00",
                            "$9.00",
                            "$1.00",
                            "$900.00"};
    }
    rows << QStringList{kGrandTotal, "", "$10.00", "$0.00", "$9.00", "$1.00", ""};
    return rows;
}

// The date text is fixed so pages compare the same on any day. `report` is overwritten with what
// the canvas recorded, and the outcome tells whether the run completed or failed.
ReportOutcome print(const ScheduleRows& rows, const QDate& first, bool anniversaries,
                    const RegionalSettings& regional, RecordedReport& report,
                    const ColumnSet& columns = AmortisationReport::columns()) {
    RecordingCanvas canvas;
    PageFrameContent content;
    content.title = AmortisationReport::title();
    content.dateText = QStringLiteral("1/1/2026");
    content.columns = columns;
    PageFrame frame(content);
    const ReportOutcome outcome = runReport(canvas, frame, [&](ReportCanvas& c) {
        AmortisationReport::printBody(c, rows, first, anniversaries, regional);
    });
    report = canvas.report();
    return outcome;
}

// The Date cell of every printed row, page by page: headers and the closing text left out.
QStringList printedDates(const RecordedReport& report) {
    QStringList dates;
    for (int page = 1; page <= report.pageCount(); ++page) {
        const QList<Line> all = lines(report, page);
        // Skipping the first four lines of each page leaves only row lines and the end-of-report
        // line. That last line is then dropped by the check below.
        for (const Line& line : all.mid(4)) { // date, page number, title, heading row
            if (line.items[0].text != kEndOfReport) {
                dates << line.items[0].text;
            }
        }
    }
    return dates;
}

struct AnniversaryCase {
    const char* name;
    QDate first;
    Every every;
    int payments;
    QList<QDate> expected; // the payment rows printed between the opening and grand-total rows
};

class AnniversaryTest : public ::testing::TestWithParam<std::tuple<AnniversaryCase, const char*>> {
};

TEST_P(AnniversaryTest, TheOpeningRowThePaymentOnOrAfterEachAnniversaryAndTheGrandTotalArePrinted) {
    // Each case runs in three locales, whose short date formats differ.
    const auto& [c, locale] = GetParam();
    const RegionalSettings regional = RegionalSettings::fromName(QString::fromLatin1(locale));
    RecordedReport report;
    ASSERT_TRUE(
        print(schedule(c.first, c.every, c.payments, regional), c.first, true, regional, report)
            .completed());
    // The expected dates are the opening row, each anniversary payment and then the grand total.
    // For example, weekly from 1/3/2001 no payment falls on 1/3/2002. The next one is 7/3/2002,
    // which is 371 days or 53 weeks on.
    QStringList expected{regional.shortDate(c.first)};
    for (const QDate& date : c.expected) {
        expected << regional.shortDate(date);
    }
    expected << kGrandTotal;
    EXPECT_EQ(printedDates(report), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, AnniversaryTest,
    ::testing::Combine(
        ::testing::Values(
            // Monthly: the 12th, 24th... payment falls on each anniversary.
            AnniversaryCase{"January2000Monthly",
                            QDate(2000, 1, 1),
                            Every::Month,
                            73,
                            {QDate(2001, 1, 1), QDate(2002, 1, 1), QDate(2003, 1, 1),
                             QDate(2004, 1, 1), QDate(2005, 1, 1), QDate(2006, 1, 1)}},
            AnniversaryCase{"March2001Monthly",
                            QDate(2001, 3, 1),
                            Every::Month,
                            66,
                            {QDate(2002, 3, 1), QDate(2003, 3, 1), QDate(2004, 3, 1),
                             QDate(2005, 3, 1), QDate(2006, 3, 1)}},
            // A leap day between two anniversaries does not push one a month on.
            AnniversaryCase{"December2026Monthly",
                            QDate(2026, 12, 17),
                            Every::Month,
                            72,
                            {QDate(2027, 12, 17), QDate(2028, 12, 17), QDate(2029, 12, 17),
                             QDate(2030, 12, 17), QDate(2031, 12, 17), QDate(2032, 12, 17)}},
            // 29 February: its anniversaries fall on the 28th, as its payments do.
            AnniversaryCase{"LeapDayMonthly",
                            QDate(2028, 2, 29),
                            Every::Month,
                            60,
                            {QDate(2029, 2, 28), QDate(2030, 2, 28), QDate(2031, 2, 28),
                             QDate(2032, 2, 28), QDate(2033, 2, 28)}},
            // Weekly and fortnightly: the first payment on or after each anniversary.
            AnniversaryCase{
                "March2001Weekly",
                QDate(2001, 3, 1),
                Every::Week,
                210,
                {QDate(2002, 3, 7), QDate(2003, 3, 6), QDate(2004, 3, 4), QDate(2005, 3, 3)}},
            AnniversaryCase{"December2026Weekly",
                            QDate(2026, 12, 17),
                            Every::Week,
                            160,
                            {QDate(2027, 12, 23), QDate(2028, 12, 21), QDate(2029, 12, 20)}},
            AnniversaryCase{"LeapDayFortnightly",
                            QDate(2028, 2, 29),
                            Every::Fortnight,
                            80,
                            {QDate(2029, 3, 13), QDate(2030, 3, 12), QDate(2031, 3, 11)}},
            AnniversaryCase{"NoPayments", QDate(2001, 3, 1), Every::Week, 0, {}}),
        ::testing::Values("en_US", "en_AU", "de_DE")),
    [](const auto& info) {
        // Test names join the case name and the locale, such as LeapDayMonthly_de_DE.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

TEST(AmortisationReport, DatesReadBackWithoutLossInTheShortDateFormats) {
    for (const char* locale : {"en_US", "en_AU", "de_DE"}) {
        const RegionalSettings regional = RegionalSettings::fromName(QString::fromLatin1(locale));
        // Steps of 13 days through a century cover every month and day. Each short date must read
        // back as the same date.
        for (QDate date(1999, 12, 25); date < QDate(2101, 1, 10); date = date.addDays(13)) {
            EXPECT_EQ(regional.readShortDate(regional.shortDate(date)), date)
                << locale << " " << regional.shortDate(date).toStdString();
        }
    }
}

TEST(AmortisationReport, EveryRowFillsPagesAndEachPageStartsWithTheFullHeader) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const QDate first(2001, 3, 1);
    // 300 monthly payments plus the opening and total rows make 302 rows, which is more than one
    // page holds.
    const ScheduleRows rows = schedule(first, Every::Month, 300, regional);
    RecordedReport report;
    ASSERT_TRUE(print(rows, first, false, regional, report).completed());
    ASSERT_GE(report.pageCount(), 6);

    const QStringList dates = printedDates(report);
    // Every row is printed exactly once and in order, however the pages break.
    ASSERT_EQ(dates.size(), rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(dates[r], rows[r][0]);
    }
    for (int page = 1; page <= report.pageCount(); ++page) {
        const QList<Line> all = lines(report, page);
        EXPECT_EQ(all[1].texts(), QStringList{QStringLiteral("Page: %1").arg(page)});
        EXPECT_EQ(all[3].texts()[0], QStringLiteral("Date"));
        EXPECT_TRUE(all[3].items[0].font.bold);
        // Rows are regular on every page, and stay clear of the bottom margin.
        for (const Line& line : all.mid(4)) {
            EXPECT_FALSE(line.items[0].font.bold) << page;
            EXPECT_LT(line.baseline, 28.7);
        }
        // A page breaks as soon as fewer than 4 lines are left under its last row.
        if (page < report.pageCount()) {
            const double lastBottom =
                all.last().baseline + RecordingCanvas().descent(all.last().items[0].font);
            // The space left under the last row on a full page is at least 3 line heights but less
            // than 4.
            EXPECT_LT(28.7 - lastBottom, 4 * kLine10);
            EXPECT_GE(28.7 - lastBottom, 3 * kLine10);
        }
    }
    EXPECT_EQ(lines(report, report.pageCount()).last().texts(), QStringList{kEndOfReport});
}

TEST(AmortisationReport, TheOpeningAndGrandTotalRowsPrintEmptyCellsAsBoxesAlone) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const QDate first(2001, 3, 1);
    RecordedReport report;
    ASSERT_TRUE(print(schedule(first, Every::Month, 2, regional), first, false, regional, report)
                    .completed());
    const QList<Line> all = lines(report, 1);
    // Empty cells print no text, so the opening row shows only its date and balance.
    EXPECT_EQ(all[4].texts(), (QStringList{"1/3/2001", "$1,000.00"}));
    EXPECT_EQ(all[5].texts(),
              (QStringList{"1/4/2001", "1", "$10.00", "$0.00", "$9.00", "$1.00", "$900.00"}));
    EXPECT_EQ(all[7].texts(), (QStringList{kGrandTotal, "$10.00", "$0.00", "$9.00", "$1.00"}));
    for (int row = 4; row <= 7; ++row) {
        const double bottom = all[row].baseline + RecordingCanvas().descent(all[row].items[0].font);
        // Each of rows 4 to 7 draws all 7 cell boxes ending at its bottom, whether the cells are
        // empty or not.
        EXPECT_EQ(boxesEndingAt(report, 1, bottom).size(), 7) << row;
    }
    // The Balance heading is right-aligned in its 2.5 cm cell.
    const ReportItem* balance = all[3].find(QStringLiteral("Balance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_LT(balance->at.x(), 18.5 - 0.127);
    EXPECT_GT(balance->at.x(), 16.0 + 0.127);
}

TEST(AmortisationReport, ADateThatCannotBeReadAbandonsTheRunOnlyWhenDatesAreRead) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const QDate first(2001, 3, 1);
    ScheduleRows rows = schedule(first, Every::Month, 30, regional);
    // Month 31 makes row 20's date unreadable.
    rows[20][0] = QStringLiteral("31/31/2002");
    RecordedReport report;
    // With anniversaries on, the dates are read. The bad date fails the run with its message, and
    // the report is left without its closing text.
    const ReportOutcome abandoned = print(rows, first, true, regional, report);
    EXPECT_EQ(abandoned.status, ReportOutcome::Status::Failed);
    EXPECT_EQ(abandoned.message, QStringLiteral("'31/31/2002' is not a valid date"));
    EXPECT_THAT(allTexts(report), ::testing::Not(::testing::Contains(kEndOfReport)));

    // With anniversaries off, no date is read, and the bad text prints as it stands.
    EXPECT_TRUE(print(rows, first, false, regional, report).completed());
    EXPECT_THAT(printedDates(report), ::testing::Contains(QStringLiteral("31/31/2002")));
}

TEST(AmortisationReport, ModelRowsAreReadAsTheirDisplayTexts) {
    QStandardItemModel model(2, 7);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 7; ++c) {
            // Each cell holds "row,column", so every cell's position can be seen in the result.
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
        }
    }
    const ScheduleRows rows = AmortisationReport::rowsFromModel(model);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], (QStringList{"1,0", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6"}));
}

TEST(AmortisationReport, TheLendersEventsPrintUnderTheirOwnColumns) {
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    LenderSettings loan;
    loan.amount = 1'200'000; // $12,000.00 at 6% over a year, monthly
    loan.rate = 6000;
    loan.years = 1;
    loan.settlement = QDate(2025, 1, 15);
    const LenderResult result = computeLenderSchedule(loan);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    // The lender's rows come with its own event columns in place of the payment columns.
    const ScheduleRows rows = LenderTexts::rows(result, loan.amount, 0, loan.settlement, regional);
    RecordedReport report;
    ASSERT_TRUE(
        print(rows, loan.settlement, false, regional, report, AmortisationReport::lenderColumns())
            .completed());
    const QList<Line> all = lines(report, 1);
    EXPECT_EQ(all[3].texts(), LenderTexts::headers());
    // The settlement row shows the amount lent and the balance after it.
    EXPECT_EQ(all[4].texts(),
              (QStringList{"15/1/2025", "Settlement", "$12,000.00", "$12,000.00", "$0.00"}));
    // The first month ends with the interest charge on 31/1/2025.
    EXPECT_EQ(all[5].texts().mid(0, 2), (QStringList{"31/1/2025", "Interest charged"}));
    EXPECT_THAT(allTexts(report), ::testing::Contains(QStringLiteral("Total interest")));
}

} // namespace
