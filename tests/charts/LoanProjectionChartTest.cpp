/*
 * Tests LoanProjectionChart's three line series, its date and amount axes and its spoken summary
 * for loan schedules. The series are the standard loan, the offset loan and the offset savings
 * balance. Only the first shows unless an offset is in use. Each series has one point for the
 * opening row and one per payment, and a new schedule replaces every point, label and range.
 * ChartWords is also tested on its own for where a line comes to rest and when a peak is named.
 */
#include "charts/LoanProjectionChart.h"

#include "charts/ChartWords.h"
#include "loan/Schedule.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// en_AU gives the day/month/year labels and grouping commas the expected strings use.
const RegionalSettings kRegional = RegionalSettings::fromName(QStringLiteral("en_AU"));

// 1000 at 1% a month, paid off by three payments of 340.02.
ScheduleRequest smallLoan() {
    ScheduleRequest request;
    request.firstPaymentDate = QDate(2024, 1, 15);
    request.paymentCount = 3;
    request.loanAmount = 1000;
    request.ratePerPeriod = 0.01f;
    request.payment = 340.02f;
    return request;
}

ScheduleRequest withOffset(float balance, float deposit) {
    ScheduleRequest request = smallLoan();
    request.offsetInUse = true;
    request.offsetBalance = balance;
    // A savings deposit is in use only when one is given.
    request.depositInUse = deposit > 0;
    request.savingsDeposit = deposit;
    return request;
}

// The tests index the series by position, so they rely on the chart keeping them in the order
// standard, offset loan, offset savings.
QList<QLineSeries*> lines(const QChart& chart) {
    QList<QLineSeries*> found;
    for (QAbstractSeries* series : chart.series()) {
        found << qobject_cast<QLineSeries*>(series);
    }
    return found;
}

QCategoryAxis* dates(const QChart& chart) {
    return qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).value(0));
}

QValueAxis* amounts(const QChart& chart) {
    return qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0));
}

} // namespace

TEST(LoanProjectionChart, ShowsTheSeriesOfTheScheduleAgainstItsPaymentDates) {
    struct Ends {
        double first;
        double last;
    };
    struct Case {
        const char* name;
        ScheduleRequest request;
        QList<bool> shown;
        QList<Ends> ends; // of each series shown
        double top;       // the value axis reaches at least this
    };
    const Case cases[] = {
        {"as calculated", smallLoan(), {true, false, false}, {{1000, 0}}, 1000},
        {"with an offset",
         withOffset(200, 0),
         {true, true, true},
         {{1000, 0}, {1000, 0}, {200, 200}},
         1000},
        {"with savings outgrowing the loan",
         withOffset(200, 500),
         {true, true, true},
         {{1000, 0}, {1000, 0}, {200, 1200}},
         1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoanProjectionChart chart;
        chart.setSchedule(Schedule(c.request, kRegional));
        const QList<QLineSeries*> series = lines(chart);
        ASSERT_EQ(series.size(), 3);
        // shownIndex advances only for visible series, because ends lists the visible series only.
        for (int i = 0, shownIndex = 0; i < 3; ++i) {
            EXPECT_EQ(series.at(i)->isVisible(), c.shown.at(i)) << i;
            if (!c.shown.at(i)) {
                continue;
            }
            const Ends& ends = c.ends.at(shownIndex++);
            // Three payments give four points, the opening balance at x 0 and the last payment at
            // x 3.
            ASSERT_EQ(series.at(i)->count(), 4) << i;
            EXPECT_EQ(series.at(i)->at(0).x(), 0.0);
            EXPECT_NEAR(series.at(i)->at(0).y(), ends.first, 0.01) << i;
            EXPECT_EQ(series.at(i)->at(3).x(), 3.0);
            EXPECT_NEAR(series.at(i)->at(3).y(), ends.last, 0.01) << i;
        }
        // The opening row's date, then one date for each payment.
        EXPECT_EQ(dates(chart)->categoriesLabels(),
                  (QStringList{"15/1/2024", "15/2/2024", "15/3/2024", "15/4/2024"}));
        EXPECT_EQ(dates(chart)->endValue("15/4/2024"), 3.0);
        EXPECT_EQ(dates(chart)->max(), 3.0);
        EXPECT_EQ(amounts(chart)->min(), 0.0);
        // With savings outgrowing the loan the amount axis must reach the savings peak of 1200,
        // not just the loan.
        EXPECT_GE(amounts(chart)->max(), c.top);
    }
}

TEST(LoanProjectionChart, ANewScheduleReplacesEverythingTheLastOneShowed) {
    LoanProjectionChart chart;
    ScheduleRequest longer = withOffset(200, 500);
    longer.paymentCount = 120;
    longer.loanAmount = 50000;
    longer.payment = 720;
    chart.setSchedule(Schedule(longer, kRegional));
    // 120 payments plus the opening row give 121 points.
    ASSERT_EQ(lines(chart).at(0)->count(), 121);

    chart.setSchedule(Schedule(smallLoan(), kRegional));
    const QList<QLineSeries*> series = lines(chart);
    EXPECT_EQ(series.at(0)->count(), 4);
    EXPECT_FALSE(series.at(1)->isVisible());
    EXPECT_FALSE(series.at(2)->isVisible());
    EXPECT_EQ(dates(chart)->categoriesLabels().size(), 4);
    EXPECT_EQ(dates(chart)->max(), 3.0);
    // The axis top falls below the larger loan's 50000, so ranges are worked out afresh rather
    // than kept.
    EXPECT_LT(amounts(chart)->max(), 50000.0);
}

TEST(LoanProjectionChart, AScheduleOfNoPaymentsNamesItsOpeningDateOnly) {
    ScheduleRequest none = smallLoan();
    none.paymentCount = 0;
    LoanProjectionChart chart;
    chart.setSchedule(Schedule(none, kRegional));
    EXPECT_EQ(lines(chart).at(0)->count(), 1);
    EXPECT_EQ(dates(chart)->categoriesLabels(), QStringList{"15/1/2024"});
    // With one point the date axis still reaches 1.0 and the amount axis keeps min below max, so
    // neither range is empty.
    EXPECT_EQ(dates(chart)->max(), 1.0);
    EXPECT_LT(amounts(chart)->min(), amounts(chart)->max());
}

// The chart in words: each series shown, from its first point to where it
// comes to rest, with its peak when it rises above both ends.
TEST(LoanProjectionChart, SaysEachSeriesShownFromTheFiguresItDraws) {
    LoanProjectionChart chart;
    EXPECT_EQ(chart.words(), "Loan Repayment Projections");
    int told = 0;
    // Counts wordsChanged signals, which must fire once for each setSchedule.
    QObject::connect(&chart, &LoanProjectionChart::wordsChanged, [&told] { ++told; });

    chart.setSchedule(Schedule(smallLoan(), kRegional));
    EXPECT_EQ(told, 1);
    // Without an offset only the visible Standard Loan series is named.
    EXPECT_EQ(
        chart.words(),
        "Loan Repayment Projections. Standard Loan from 1,000 on 15/1/2024 to 0 on 15/4/2024");

    ScheduleRequest saving = withOffset(200, 500);
    saving.paymentCount = 12;
    saving.loanAmount = 3000;
    saving.payment = 266.55f;
    chart.setSchedule(Schedule(saving, kRegional));
    EXPECT_EQ(told, 2);
    // The offset loan rests at 0 a month before the standard one, so its end date is 15/12/2024.
    EXPECT_EQ(chart.words(), "Loan Repayment Projections. Standard Loan from 3,000 on 15/1/2024 to "
                             "0 on 15/1/2025; Offset Loan from 3,000 on 15/1/2024 to 0 on "
                             "15/12/2024; Offset Savings Balance from 200 on 15/1/2024 to 5,700 "
                             "on 15/1/2025");
}

// Where a line comes to rest and the peak between its ends.
TEST(ChartWords, ALineIsSaidFromItsStartToWhereItRestsWithAPeakBetween) {
    struct Case {
        std::vector<float> values;
        const char* words;
    };
    // A line that never changes is given no "to" part, and {9, 6, 0, 0, 0} rests at day 2, where
    // the trailing run of zeros begins.
    const Case cases[] = {
        {{5}, "Balance from 5 on day 0"},
        {{4, 4, 4}, "Balance from 4 on day 0"},
        {{9, 6, 0, 0, 0}, "Balance from 9 on day 0 to 0 on day 2"},
        {{1, 7.5f, 2, 2}, "Balance from 1 on day 0, highest 8 on day 1 to 2 on day 2"},
        {{1, 3, 3}, "Balance from 1 on day 0 to 3 on day 1"},
        {{-1234.4f, 0}, "Balance from -1,234 on day 0 to 0 on day 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartWords::lines(
                      "Chart", {{"Balance", &c.values}},
                      [](int point) { return QStringLiteral("day %1").arg(point); }, kRegional),
                  QStringLiteral("Chart. ") + c.words);
    }
    // With no series the words are the title alone, with no trailing full stop.
    EXPECT_EQ(ChartWords::lines(
                  "Chart", {}, [](int) { return QString(); }, kRegional),
              "Chart");
}
