/*
 * Checks the loan report window: its schedule grid, its chart of balances and its layout. The
 * report is opened from the calculator, from the features window, or handed a schedule request
 * directly. The helpers read one grid row's figures and the chart's line series in their drawn
 * order. Most tests calculate a loan first and open the report modally through whileModal,
 * sometimes nested inside the features window's own modal loop. The last two tests skip the
 * calculator, give the report a ScheduleRequest and show it, to cover a very long run and an empty
 * one.
 */
#include "LoanWindowsFixture.h"
#include "ui/ScheduleModel.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QPixmap>
#include <QTest>

namespace {

// $1,000 at 12% over 3 payments, paid monthly: 1% a month, which makes each row's figures easy to
// check by hand.
const LoanEntry kSmallLoan{"1000", "12", "3", 1, 3, ""};

} // namespace

class ReportWindowTest : public LoanWindows {
protected:
    QTableView* grid() { return in<QTableView>(report, "gridamortisation"); }
    // Columns 1 to 6 of a grid row (the date left out).
    QStringList figures(int row) {
        QStringList texts;
        for (int c = 1; c < 7; ++c) {
            texts << cell(grid(), row, c);
        }
        return texts;
    }
    QList<QLineSeries*> series() {
        QList<QLineSeries*> lines;
        // qobject_cast gives null for any series that is not a line series; the tests expect
        // three, in the order Standard, Offset, Offset Savings.
        for (QAbstractSeries* s : report.chartView()->chart()->series()) {
            lines << qobject_cast<QLineSeries*>(s);
        }
        return lines;
    }
    QList<bool> seriesShown() {
        QList<bool> shown;
        for (QLineSeries* line : series()) {
            shown << line->isVisible();
        }
        return shown;
    }
    void openFromFeatures(const QString& offset, const QString& extra,
                          const std::function<void()>& inside) {
        // Both modal loops end before this returns, so the reference captures still point at live
        // arguments when `inside` runs.
        whileModal(
            additional, [&] { click(calculator, "pbadditional"); },
            [&] {
                type(additional, "edoffset", offset);
                type(additional, "edamount", extra);
                click(additional, "pbpayment");
                whileModal(
                    report, [&] { click(additional, "pbamortise"); }, inside);
            });
    }
};

TEST_F(ReportWindowTest, FromTheCalculatorShowsTheLoanAsCalculated) {
    calculate(kSmallLoan);
    // 340.02 is the level payment for $1,000 at 1% over 3 months.
    ASSERT_EQ(box(calculator, "edpayment")->text(), "340.02");
    whileModal(
        report, [&] { click(calculator, "pbamortise"); },
        [&] {
            // Five rows: the opening balance, the three payments and the Grand Total.
            EXPECT_EQ(grid()->model()->rowCount(), 5);
            EXPECT_EQ(cell(grid(), 0, 0), "Date");
            EXPECT_EQ(cell(grid(), 1, 0), "15/1/2024");
            EXPECT_EQ(cell(grid(), 1, 6), "$1,000.00");
            EXPECT_EQ(cell(grid(), 2, 0), "15/2/2024");
            // Payment 1: interest is 1% of 1,000 = 10.00, principal is 340.02 − 10.00 = 330.02,
            // and the balance is 669.98. Payment 2: 1% of 669.98 rounds to 6.70, leaving 333.32 of
            // principal.
            EXPECT_EQ(figures(2),
                      (QStringList{"1", "$340.02", "$0.00", "$330.02", "$10.00", "$669.98"}));
            EXPECT_EQ(figures(3),
                      (QStringList{"2", "$340.02", "$0.00", "$333.32", "$6.70", "$336.66"}));
            // The third interest, 3.37, is 1% of 336.66 rounded; total interest is 10.00 + 6.70 +
            // 3.37 = 20.07.
            EXPECT_EQ(cell(grid(), 4, 5), "$3.37");
            EXPECT_EQ(cell(grid(), 5, 0), "Grand Total");
            EXPECT_EQ(figures(5),
                      (QStringList{"", "$1,020.07", "$0.00", "$1,000.00", "$20.07", ""}));
            // From the calculator only the standard loan line shows; its four points are the start
            // and the three payments.
            EXPECT_EQ(seriesShown(), (QList<bool>{true, false, false}));
            EXPECT_EQ(series().at(0)->count(), 4);
            EXPECT_EQ(report.firstPaymentDate(), kFirstPayment);
            // The bottom axis names payments by their dates, the first and last included.
            auto* dates = qobject_cast<QCategoryAxis*>(
                report.chartView()->chart()->axes(Qt::Horizontal).value(0));
            ASSERT_NE(dates, nullptr);
            EXPECT_EQ(dates->categoriesLabels(),
                      (QStringList{"15/1/2024", "15/2/2024", "15/3/2024", "15/4/2024"}));
            // The last label ends at x = 3, the index of the last payment's point.
            EXPECT_EQ(dates->endValue("15/4/2024"), 3.0);
        });
}

TEST_F(ReportWindowTest, FromTheFeaturesWindowShowsTheLoanWithFeatures) {
    calculate(kSmallLoan);
    openFromFeatures("200", "", [&] {
        // With 200 offset, interest is 1% of the balance less 200: 1% of 800 = 8.00, and 2.00 (1%
        // of 200) appears every period in the second figure.
        EXPECT_EQ(figures(2),
                  (QStringList{"1", "$340.02", "$2.00", "$332.02", "$8.00", "$667.98"}));
        // 1% of (667.98 − 200) rounds to 4.68; interest totals 8.00 + 4.68 + 1.33 = 14.01.
        EXPECT_EQ(figures(3),
                  (QStringList{"2", "$340.02", "$2.00", "$335.34", "$4.68", "$332.64"}));
        // The last payment repays the 332.64 owed, and the principal makes the loan.
        EXPECT_EQ(figures(4), (QStringList{"3", "$333.97", "$2.00", "$332.64", "$1.33", "$0.00"}));
        EXPECT_EQ(figures(5), (QStringList{"", "$1,014.01", "$6.00", "$1,000.00", "$14.01", ""}));
        // All three lines show; both loan lines reach 0 at point 3, and the savings line starts at
        // the 200 offset.
        EXPECT_EQ(seriesShown(), (QList<bool>{true, true, true}));
        EXPECT_EQ(series().at(1)->at(3).y(), 0.0);
        EXPECT_EQ(series().at(0)->at(3).y(), 0.0);
        EXPECT_EQ(series().at(2)->at(0).y(), 200.0);
    });
}

TEST_F(ReportWindowTest, UsesTheFeatureBoxesAsTheyNowStand) {
    calculate(kSmallLoan);
    whileModal(
        additional, [&] { click(calculator, "pbadditional"); },
        [&] {
            type(additional, "edoffset", "200");
            click(additional, "pbpayment");
            // The offset used for the last calculation is cleared before the report opens, and the
            // report takes the boxes as they now stand: no offset and 100 extra per payment.
            type(additional, "edoffset", "");
            type(additional, "edamount", "100");
            whileModal(
                report, [&] { click(additional, "pbamortise"); },
                [&] {
                    // Payment 1 is 340.02 + 100 = 440.02 with the full 10.00 of interest, since no
                    // offset remains.
                    EXPECT_EQ(figures(2), (QStringList{"1", "$440.02", "$0.00", "$430.02", "$10.00",
                                                       "$569.98"}));
                    EXPECT_EQ(cell(grid(), 4, 6), "$0.00");
                    EXPECT_EQ(figures(5),
                              (QStringList{"", "$1,017.06", "$0.00", "$1,000.00", "$17.06", ""}));
                    EXPECT_EQ(seriesShown(), (QList<bool>{true, true, true}));
                });
        });
    // Back in the calculator, its own report shows the loan as calculated again.
    whileModal(
        report, [&] { click(calculator, "pbamortise"); },
        [&] {
            // Opened from the calculator again, the report shows the plain 340.02 payment and only
            // the standard line: the feature boxes do not carry over.
            EXPECT_EQ(cell(grid(), 2, 2), "$340.02");
            EXPECT_EQ(seriesShown(), (QList<bool>{true, false, false}));
        });
}

TEST_F(ReportWindowTest, OffsetLoanEndsBeforeTheStandardLoan) {
    calculate({"200000", "7.5", "25", 0, 3, ""});
    openFromFeatures("20000", "", [&] {
        const QList<QLineSeries*> lines = series();
        ASSERT_EQ(lines.size(), 3);
        // 25 years of monthly payments is 300, and the starting point makes 301.
        ASSERT_EQ(lines.at(0)->count(), 301);
        // The offset loan reaches zero at point 243, while the standard loan still owes more than
        // 10,000 at that point.
        EXPECT_EQ(lines.at(1)->at(243).y(), 0.0);
        EXPECT_GT(lines.at(1)->at(242).y(), 0.0);
        EXPECT_GT(lines.at(0)->at(243).y(), 10000.0);
        // Payment n sits in grid row n + 1, so row 245 holds payment 244, one past the offset
        // payoff.
        EXPECT_EQ(cell(grid(), 245, 2), ""); // paid off: no payment in the rows after
        EXPECT_EQ(cell(grid(), 245, 6), "$0.00");
    });
}

TEST_F(ReportWindowTest, PrintReportRunsTheHandedAction) {
    QList<QDate> printed;
    // The print action receives the report window itself, with its schedule and chart already
    // built.
    report.setPrintAction([&](Tfrmmortgageamortisation& window) {
        printed << window.firstPaymentDate();
        EXPECT_EQ(window.scheduleModel()->rowCount(), 5);
        EXPECT_NE(window.chartView(), nullptr);
    });
    calculate(kSmallLoan);
    whileModal(
        report, [&] { click(calculator, "pbamortise"); },
        [&] {
            click(report, "pbprint");
            click(report, "pbprint");
        });
    // Each of the two clicks runs the action once, both times with the same first payment date.
    EXPECT_EQ(printed, (QList<QDate>{kFirstPayment, kFirstPayment}));
}

TEST_F(ReportWindowTest, VeryLongScheduleOpensWithEveryRow) {
    ScheduleRequest request;
    request.firstPaymentDate = kFirstPayment;
    // 100,000 payments of 7 days each; the grid keeps every one, plus the opening and Grand Total
    // rows, for 100,002 rows.
    request.paymentCount = 100000;
    request.loanAmount = 200000;
    request.ratePerPeriod = 0.00002f;
    request.payment = 4.63f;
    request.paymentsPerYear = 52;
    request.daysPerPeriod = 7;
    report.setRequest(request);
    report.show();
    EXPECT_FALSE(report.grab().isNull());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(grid()->model()->rowCount(), 100002);
    EXPECT_EQ(cell(grid(), 100002, 0), "Grand Total");
    // The chart draws the run thinned out to what its width can show.
    QLineSeries* line = series().at(0);
    // The line is thinned to at most 2,000 points but keeps the start at (0, 200000) and the last
    // payment at x = 100,000.
    EXPECT_LE(line->count(), 2000);
    EXPECT_EQ(line->at(0), QPointF(0, 200000));
    EXPECT_EQ(line->at(line->count() - 1).x(), 100000.0);
    grid()->scrollToBottom();
    // Grabbing again after scrolling to the last rows makes the window render those rows as well.
    EXPECT_FALSE(report.grab().isNull());
}

TEST_F(ReportWindowTest, LayoutFollowsTheForm) {
    ScheduleRequest request; // no payments: the opening and "Grand Total" rows only
    request.firstPaymentDate = kFirstPayment;
    report.setRequest(request);
    report.show();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_EQ(cell(grid(), 2, 0), "Grand Total");
    EXPECT_EQ(report.size(), QSize(620, 480));
    EXPECT_EQ(report.windowTitle(), "Loan Report");
    // The form's widths, widened only where the header would not fit the font.
    const QList<int> widths{98, 45, 77, 93, 85, 85, 98};
    const QFontMetrics metrics(grid()->horizontalHeader()->font());
    int total = 0;
    for (int c = 0; c < widths.size(); ++c) {
        EXPECT_GE(grid()->columnWidth(c), widths.at(c));
        // Each column fits its header text with 4 pixels to spare; where 5 pixels of spare room
        // already fit within the form's width, that width is kept exactly.
        EXPECT_GE(grid()->columnWidth(c), metrics.horizontalAdvance(cell(grid(), 0, c)) + 4);
        if (metrics.horizontalAdvance(cell(grid(), 0, c)) + 5 <= widths.at(c)) {
            EXPECT_EQ(grid()->columnWidth(c), widths.at(c));
        }
        total += grid()->columnWidth(c);
    }
    // The seven columns together fit inside the grid's viewport.
    EXPECT_LE(total, grid()->viewport()->width());
    EXPECT_EQ(in<QWidget>(report, "Panel1")->height(), 192);
    EXPECT_EQ(report.chartView()->size(), QSize(595, 178));
    QChart* chart = report.chartView()->chart();
    EXPECT_EQ(chart->title(), "Loan Repayment Projections");
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignBottom);
    const QList<QLineSeries*> lines = series();
    ASSERT_EQ(lines.size(), 3);
    const QStringList names{"Standard Loan", "Offset Loan", "Offset Savings Balance"};
    // Each line's colour and 2-pixel pen are checked in the same order as the names.
    const QList<QColor> colours{QColor(255, 0, 0), QColor(0, 0, 160), QColor(0, 128, 0)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines.at(i)->name(), names.at(i));
        EXPECT_EQ(lines.at(i)->pen().color(), colours.at(i));
        EXPECT_EQ(lines.at(i)->pen().width(), 2);
    }
    EXPECT_EQ(button(report, "pbprevious")->text(), "< Previous");
    EXPECT_EQ(button(report, "pbprint")->text(), "Print Report");
}
