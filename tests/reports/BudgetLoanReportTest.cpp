/*
 * Tests that BudgetLoanReport prints a solved loan set against a budget, on a RecordingCanvas
 * whose recorded items are read back as lines of text. The fixture's content() solves the loan
 * from its text inputs, assesses the budget and picks the uncovered rate-table rows; print() then
 * runs the PageFrame header and the report body through runReport and keeps the recorded report
 * for the checks. The tests read lines, shades and boxes out of that recording. They cover a full
 * one-page report, reports where no row needs shading, a table split across two pages, and a
 * billion-dollar loan.
 */
#include "reports/BudgetLoanReport.h"

#include "common/RegionalSettings.h"
#include "loan/AffordabilityTexts.h"
#include "loan/LoanFormats.h"
#include "loan/SolveLoan.h"
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportRun.h"
#include "support/ReportReader.h"
#include "ui/HouseStyle.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ReportReader;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Builds Money from whole currency units by way of ten-thousandths, so whole(57600) holds
// 576,000,000 ten-thousandths.
Money whole(std::int64_t units) {
    return Money::fromTenThousandths(units * 10000);
}

class BudgetLoanReportTest : public ::testing::Test {
protected:
    // The loan as the window hands it over, set against a budget.
    BudgetLoanReport::Content content(const LoanInputs& loan, Money income, Money expenses,
                                      bool includesLoan = false) {
        // Solved with default LoanTerms under en_AU settings; EXPECT_TRUE only records a failure
        // with the solver's message, so the test still goes on to build the content.
        const SolveOutcome solved = solveLoan(loan, LoanTerms(), regional);
        EXPECT_TRUE(solved.ok()) << solved.message().toStdString();
        BudgetLoanReport::Content c;
        // "25 Years", "Monthly": the loan as the calculator shows it.
        c.loan = solved->loan;
        c.includesLoan = includesLoan;
        // The flag says whether the expenses already include the repayments, and 3.0f is the
        // buffer the report prints as "3.000 percentage points": 7.500% plus 3 gives the 10.500%
        // buffered rate.
        c.figures = Affordability::assess(income, expenses, c.loan.terms, {includesLoan, 3.0f});
        // These rows decide which rate-table lines the report shades.
        c.uncoveredRows = Affordability::uncoveredRows(c.loan.rateTable, c.figures);
        return c;
    }

    // The default paper is 21 by 29.7, the A4 size; a test passes a shorter sheet to force a
    // second page.
    ReportOutcome print(const BudgetLoanReport::Content& c, QSizeF paper = QSizeF(21.0, 29.7)) {
        RecordingCanvas canvas(paper);
        PageFrameContent frameContent;
        frameContent.title = BudgetLoanReport::title();
        frameContent.clientLine = QStringLiteral("For: Ann and Bob");
        frameContent.dateText = QStringLiteral("1/1/2026");
        frameContent.columns = BudgetLoanReport::columns();
        PageFrame frame(frameContent);
        // The body callback is run under the frame, which prints the date, page number, title,
        // client line and column headings on each page.
        const ReportOutcome outcome = runReport(canvas, frame, [&](ReportCanvas& page) {
            BudgetLoanReport::printBody(page, c, regional);
        });
        // Kept in the fixture so that shadedLines() and the tests can read the last run.
        report = canvas.report();
        return outcome;
    }

    // The first text of every line whose cells are shaded, page by page.
    QStringList shadedLines() const {
        QStringList out;
        // Checks every page, so rows carried onto a second page are still found.
        for (int page = 1; page <= report.pageCount(); ++page) {
            const QList<ReportItem> shades = items(report, page, ReportItem::Kind::Shade);
            for (const Line& line : lines(report, page)) {
                const bool shaded =
                    std::any_of(shades.begin(), shades.end(), [&](const ReportItem& s) {
                        // A line counts as shaded when its baseline falls strictly inside a
                        // shade's height; left and right are ignored, so a row shaded in all four
                        // cells gives one entry.
                        return s.rect.top() < line.baseline && s.rect.bottom() > line.baseline;
                    });
                if (shaded) {
                    out << line.texts().constFirst();
                }
            }
        }
        return out;
    }

    static LoanInputs homeLoan() {
        LoanInputs loan;
        loan.amountText = QStringLiteral("200000");
        loan.rateText = QStringLiteral("7.5");
        loan.periodText = QStringLiteral("25");
        loan.firstPaymentDate = QDate(2024, 1, 15);
        return loan;
    }

    // $1,550 a month against $1,477.98: short from the third row of the table.
    static constexpr std::int64_t kIncome = 57600;
    static constexpr std::int64_t kExpenses = 39000;

    // en_AU gives the "$" sign and comma grouping seen in the expected texts.
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    RecordedReport report;
};

TEST_F(BudgetLoanReportTest, OnePageOfTheFiguresAndTheRateTableWithTheUncoveredRowsShaded) {
    const BudgetLoanReport::Content c = content(homeLoan(), whole(kIncome), whole(kExpenses));
    // The $72.02 to spare is 1,550.00 less the 1,477.98 payment.
    ASSERT_TRUE(print(c).completed());
    ASSERT_EQ(report.pageCount(), 1);
    const QStringList texts = lineTexts(report, 1);
    const QStringList top{
        "1/1/2026",
        "Page: 1",
        "Budget and Loan",
        "For: Ann and Bob",
        "Description | Figure",
        "THIS LOAN",
        "Loan Amount | $200,000.00",
        "Annual Interest Rate | 7.500%",
        "Loan Period | 25 Years",
        "Payment Frequency | Monthly",
        "Payment Amount (P+I) | $1,477.98",
        "YOUR BUDGET",
        "Surplus per Year | $18,600.00",
        "Surplus per Payment | $1,550.00",
        "My budget already includes this loan's repayments | No",
        "Available per Payment | $1,550.00",
        "Your budget carries this loan with $72.02 to spare each payment",
        "BORROWING POWER",
        "At today's rate, 7.500% | $209,745.39",
        "Buffer on the Rate | 3.000 percentage points",
        "At the buffered rate, 10.500% | $164,163.31",
        "RATE RISES",
        "The budget carries this loan at rates up to 8.040%, a rise of 0.540 percentage points",
        "LOAN REPAYMENTS AFTER INTEREST RATE MOVEMENTS",
        "New Rate | New Payment | Change | Total Interest",
        // Total interest to the cent (seven digits showed 253,197.20 and 263,089.70).
        "7.750% | $1,510.66 | $32.68 | $253,197.24",
        "8.000% | $1,543.63 | $65.65 | $263,089.73",
    };
    EXPECT_EQ(texts.mid(0, top.size()), top);
    const QStringList end{
        "12.500% | $2,180.71 | $702.73 | $454,212.48", // seven digits showed 454,212.50
        "Shaded rows: new payments your budget does not cover",
        kEndOfReport,
    };
    EXPECT_EQ(texts.mid(texts.size() - end.size()), end);
    // The top list already holds table rows 1 and 2, so the rest is rows 3 to 20 (18 lines), the
    // legend and the end-of-report text.
    EXPECT_EQ(texts.size(), top.size() + 18 + 2);

    // Rows 3 to 20 and the legend's own swatch, every cell of them.
    QStringList shaded;
    // Index 0 of the table's cells holds the headings, so row 1 is the 7.750% line and row 3 is
    // the first one the budget cannot cover.
    for (int row = 3; row <= 20; ++row) {
        shaded << c.loan.rateTable.cells[static_cast<size_t>(row)][0];
    }
    shaded << end.at(1);
    EXPECT_EQ(shadedLines(), shaded);
    // Items in the order they were drawn, which lets each shade be checked against the item that
    // follows it.
    const QList<ReportItem> all = report.pages.at(0);
    int shades = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].kind != ReportItem::Kind::Shade) {
            continue;
        }
        ++shades;
        EXPECT_EQ(all[i].colour, HouseStyle::kShortfall);
        // Under the cell's box and text, never over them.
        ASSERT_LT(i + 1, all.size());
        // A box with the same rect drawn right after the shade is what puts the shade under the
        // cell's border and text.
        EXPECT_EQ(all[i + 1].kind, ReportItem::Kind::Box);
        EXPECT_EQ(all[i + 1].rect, all[i].rect);
    }
    // 18 uncovered rows of four cells each, plus the legend's one swatch, gives 73.
    EXPECT_EQ(shades, 18 * 4 + 1);
}

TEST_F(BudgetLoanReportTest, WithNothingUncoveredNoRowIsShadedAndTheReportSaysSo) {
    struct Case {
        const char* name;
        LoanInputs loan;
        bool includesLoan;
        QString tableLine; // the line after the table's headings
        QString last;      // the line before "End of Report"
    };
    LoanInputs noWholePayments = homeLoan();
    // The amount is left for the solver to find from a $500 payment at 6% over a period of 0,
    // which the report says gives no whole payments.
    noWholePayments.amountText.clear();
    noWholePayments.rateText = QStringLiteral("6");
    noWholePayments.periodText = QStringLiteral("0");
    noWholePayments.paymentText = QStringLiteral("500");
    const QString coversEvery =
        QStringLiteral("Your budget covers every new payment in the table.");
    const QList<Case> cases{
        {"the budget already pays the loan", homeLoan(), true,
         "7.750% | $1,510.66 | $32.68 | $253,197.24", coversEvery},
        // No row, so nothing to say of the rows.
        {"a loan of no whole payments", noWholePayments, false,
         "No rate movements can be shown: the loan has no whole payments.",
         "No rate movements can be shown: the loan has no whole payments."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            print(content(c.loan, whole(kIncome), whole(kExpenses), c.includesLoan)).completed());
        ASSERT_EQ(report.pageCount(), 1);
        // Neither case shades anything: one budget carries every payment, and the other loan has
        // no rows.
        EXPECT_TRUE(items(report, 1, ReportItem::Kind::Shade).isEmpty());
        const QStringList texts = lineTexts(report, 1);
        const qsizetype headings =
            texts.indexOf("New Rate | New Payment | Change | Total Interest");
        ASSERT_GE(headings, 0);
        // QStringList::value gives an empty string out of range, so a missing line fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(texts.value(headings + 1), c.tableLine);
        // The second-to-last line, just above "End of Report".
        EXPECT_EQ(texts.value(texts.size() - 2), c.last);
        EXPECT_THAT(texts,
                    Contains(QString(c.includesLoan ? "My budget already includes this loan's "
                                                      "repayments | Yes"
                                                    : "My budget already includes this loan's "
                                                      "repayments | No")));
    }
}

TEST_F(BudgetLoanReportTest, OnShortPaperTheTableGoesOnUnderItsHeadingsOnTheNextPage) {
    const BudgetLoanReport::Content c = content(homeLoan(), whole(kIncome), whole(kExpenses));
    // A page 21 high cannot hold the figures and all 20 rate rows, so the table carries over to a
    // second page.
    const QSizeF paper(21.0, 21.0);
    ASSERT_TRUE(print(c, paper).completed());
    ASSERT_EQ(report.pageCount(), 2);
    const QString headings = QStringLiteral("New Rate | New Payment | Change | Total Interest");
    QStringList rates;
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QList<Line> all = lines(report, page);
        for (const Line& line : all) {
            // No line's baseline may go below the bottom margin on either page.
            EXPECT_LT(line.baseline, paper.height() - PageFrame::kMargin);
            // Rate rows are told apart by a first text ending in "%" and four cells; "At today's
            // rate, 7.500%" also ends in "%" but has only two.
            if (line.texts().constFirst().endsWith(u'%') && line.items.size() == 4) {
                rates << line.texts().constFirst();
            }
        }
        // Page, title and client line, the frame's heading row, then the table's.
        EXPECT_EQ(lineTexts(report, page).value(5), page == 1 ? "THIS LOAN" : headings);
    }
    QStringList expected;
    for (int row = 1; row <= 20; ++row) {
        expected << c.loan.rateTable.cells[static_cast<size_t>(row)][0];
    }
    EXPECT_EQ(rates, expected);
    // Shading starts at the third row and runs on across the break, followed by the legend.
    EXPECT_EQ(shadedLines(), expected.mid(2)
                                 << "Shaded rows: new payments your budget does not cover");
    EXPECT_EQ(lineTexts(report, 2).constLast(), kEndOfReport);
}

// A loan of a billion: every figure in the one currency form, the rate table's
// too, where the calculator's own grid shows the scientific form.
TEST_F(BudgetLoanReportTest, ALargeLoanShowsEveryFigureInOneForm) {
    LoanInputs billion = homeLoan();
    // The amount is read from scientific text, which the loan solver accepts.
    billion.amountText = QStringLiteral("1e9");
    const BudgetLoanReport::Content c = content(billion, whole(kIncome), whole(kExpenses));
    ASSERT_TRUE(print(c).completed());
    QStringList texts;
    for (int page = 1; page <= report.pageCount(); ++page) {
        texts << lineTexts(report, page);
    }
    EXPECT_THAT(texts, Contains(QStringLiteral("Loan Amount | $1,000,000,000.00")));
    EXPECT_THAT(texts, Contains(QStringLiteral("Payment Amount (P+I) | $7,389,912.00")));
    // No printed line may hold a digit, "E", digit, the sign of the scientific form.
    for (const QString& line : texts) {
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\dE\\d"))))
            << line.toStdString();
    }
    // Cell [1][3] is the first row's Total Interest as the table holds it; it is in scientific
    // form there, so the report must format it again itself.
    EXPECT_TRUE(c.loan.rateTable.cells[1][3].contains(u'E'))
        << c.loan.rateTable.cells[1][3].toStdString();
}

} // namespace
