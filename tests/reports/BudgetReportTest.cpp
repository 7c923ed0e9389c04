/*
 * Tests that BudgetReport prints a BudgetSheet and BudgetDetails under en_US settings. The fixture
 * fills in a monthly wage for Jo, adds rows to sheet sections, and prints through a PageFrame and
 * runReport onto a RecordingCanvas. body() then rebuilds the printed body from item positions: one
 * pipe-joined string per line across the report's four columns, an empty string for each skipped
 * line height, and kPage between pages. The tests check section order, category subtotals, annual
 * and per-pay figures, how negative and very large amounts print, fonts, conversion and overflow
 * failures, and where pages break.
 */
#include "reports/BudgetReport.h"

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "common/RegionalSettings.h"
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportRun.h"
#include "support/ReportReader.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ReportReader;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Put into body()'s output between the lines of one page and the next.
const QString kPage = QStringLiteral("-- new page --");

// A budget for Jo, paid 1000 monthly, printed under United States settings.
class BudgetReportTest : public ::testing::Test {
protected:
    BudgetReportTest() {
        details.firstName = QStringLiteral("Jo");
        details.payFrequency = QStringLiteral("Monthly");
        details.payPerPeriod = QStringLiteral("1000");
    }

    void add(SectionId section, const QString& category, const QString& description,
             const QString& amount, const QString& howOften) {
        // A Row holds category, description, amount and how-often text, in that order; place()
        // adds it to the chosen section.
        sheet.section(section).place(Row{category, description, amount, howOften});
    }

    ReportOutcome print() {
        RecordingCanvas canvas;
        PageFrameContent content;
        content.title = BudgetReport::title();
        content.dateText = QStringLiteral("1/1/2026");
        content.columns = BudgetReport::columns(details);
        PageFrame frame(content);
        const ReportOutcome outcome = runReport(canvas, frame, [&](ReportCanvas& c) {
            BudgetReport::printBody(c, sheet, details, regional);
        });
        report = canvas.report();
        return outcome;
    }

    // The body line by line, every page's header left out: each line's texts
    // placed into the four columns ("|Total|$12,000.00|$1,000.00"), an empty
    // line as "", a page break as kPage.
    QStringList body() const {
        // The same columns the frame's heading row uses, so an item's x position picks its cell.
        const ColumnSet columns = BudgetReport::columns(details);
        QStringList out;
        for (int page = 1; page <= report.pageCount(); ++page) {
            if (page > 1) {
                out << kPage;
            }
            const QList<Line> all = lines(report, page);
            // Date, page number, title and the heading row (the client line is empty).
            const double headingBottom = all[3].baseline + descentOf(all[3].items[0].font);
            int lastIndex = 0;
            for (const Line& line : all.mid(4)) {
                const ReportItem& first = line.items[0];
                const double bottom = line.baseline + descentOf(first.font);
                // Bottoms rather than baselines are counted in kLine10 steps, with rounding, so
                // that lines in 12-point and 10-point fonts line up; a bottom two steps below the
                // heading gives index 2, and the loop below writes one "" before it.
                const int index = static_cast<int>(std::lround((bottom - headingBottom) / kLine10));
                while (++lastIndex < index) {
                    out << QString();
                }
                // The closing text is kept whole instead of being split into cells.
                if (first.text == kEndOfReport) {
                    out << kEndOfReport;
                    continue;
                }
                QStringList cells(4);
                for (const ReportItem& item : line.items) {
                    // An item goes to the column whose range [left, right) holds its x; a column
                    // with no item stays empty in the joined text.
                    for (int c = 0; c < 4; ++c) {
                        if (item.at.x() >= columns[c].left && item.at.x() < columns[c].right()) {
                            cells[c] = item.text;
                        }
                    }
                }
                out << cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    static double descentOf(const ReportFont& font) {
        // A fresh canvas is used only to measure, so the recorded report is left as it is.
        RecordingCanvas measure;
        return measure.descent(font);
    }

    // The font of the line whose texts start with `first`.
    ReportFont fontOf(const QString& first) const {
        // Returns the first match found, searching the pages in order.
        for (int page = 1; page <= report.pageCount(); ++page) {
            for (const Line& line : lines(report, page)) {
                if (line.items[0].text == first) {
                    return line.items[0].font;
                }
            }
        }
        ADD_FAILURE() << "no line " << first.toStdString();
        return {};
    }

    BudgetSheet sheet;
    BudgetDetails details;
    // en_US prints negative amounts in parentheses, as in "($1,200.00)".
    RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_US"));
    RecordedReport report;
};

TEST_F(BudgetReportTest, ABudgetWithoutEntriesPrintsWagesTotalsAndSurplus) {
    ASSERT_TRUE(print().completed());
    // Monthly pay of 1,000 gives 12,000 a year in the third column and 1,000 per pay in the
    // fourth.
    EXPECT_EQ(body(), (QStringList{
                          "",
                          "JO'S INCOME|||",
                          "|Total|$12,000.00|$1,000.00",
                          "",
                          "Total Income||$12,000.00|$1,000.00",
                          "Total Expenses||$0.00|$0.00",
                          "",
                          "Budget Surplus||$12,000.00|$1,000.00",
                          "",
                          "",
                          kEndOfReport,
                      }));
    // Section headings are 12-point bold, totals are 10-point bold, and the closing text is
    // 10-point regular.
    EXPECT_EQ(fontOf(QStringLiteral("JO'S INCOME")), (ReportFont{"Arial", 12, true, false}));
    EXPECT_EQ(fontOf(QStringLiteral("Total Income")), (ReportFont{"Arial", 10, true, false}));
    EXPECT_EQ(fontOf(kEndOfReport), (ReportFont{"Arial", 10, false, false}));
}

TEST_F(BudgetReportTest, CategoryRunsEndWithASubtotalAndRowsWithoutAmountsTakeNoPart) {
    details.payFrequency = QStringLiteral("Weekly");
    details.payPerPeriod = QStringLiteral("500");
    // Weekly pay sets the fourth column per week, so 520 "This Time Only" shows as 520 a year and
    // 520 / 52 = 10.00 a week.
    add(SectionId::Expense, "A", "a1", "520", "This Time Only");
    // With no amount, this row is skipped and does not split the A run.
    add(SectionId::Expense, "A", "not an entry", "", "Weekly");
    add(SectionId::Expense, "A", "a2", "10", "Weekly");
    add(SectionId::Expense, "B", "b1", "100", "Fortnightly");
    // A comes back after B, so it starts a second run with its own subtotal: runs follow the order
    // of the rows, not the category name.
    add(SectionId::Expense, "A", "a3", "1", "Annually");
    add(SectionId::Expense, "Twenty characters!!!", "t1", "1", "Monthly");
    // The lowercase "weekly" gives $0.00 in both columns, while t1's 1 a month gives 12.00 a year
    // and 12 / 52 = 0.23 a week.
    add(SectionId::Expense, "Twenty characters!!!", "t2", "1", "weekly");
    ASSERT_TRUE(print().completed());
    const QStringList expected = {
        "",
        "JO'S INCOME|||",
        "|Total|$26,000.00|$500.00",
        "",
        "Total Income||$26,000.00|$500.00",
        "",
        "EXPENSES|||",
        "A|a1|$520.00|$10.00",
        "A|a2|$520.00|$10.00",
        "A|Total|$1,040.00|$20.00",
        "",
        "B|b1|$2,600.00|$50.00",
        "B|Total|$2,600.00|$50.00",
        "",
        "A|a3|$1.00|$0.02",
        "A|Total|$1.00|$0.02",
        "",
        "Twenty characters!!!|t1|$12.00|$0.23",
        "Twenty characters!!!|t2|$0.00|$0.00",
        "Twenty characte|Total|$12.00|$0.23",
        "",
        "Total Expenses||$3,653.00|$70.25",
        "",
        "Budget Surplus||$22,347.00|$429.75",
        "",
        "",
        kEndOfReport,
    };
    EXPECT_EQ(body(), expected);
    // A category name on its entry row prints in regular type.
    EXPECT_FALSE(fontOf(QStringLiteral("B")).bold);
}

// 1025.06 a week is held as 53,303.1230 and printed as 53,303.12: the total of
// two printed one cent more than the two printed above it.
TEST_F(BudgetReportTest, EveryTotalIsTheSumOfTheAmountsPrintedAboveIt) {
    details.payFrequency = QStringLiteral("Weekly");
    details.payPerPeriod = QStringLiteral("2100");
    add(SectionId::Expense, "Rent", "flat", "1025.06", "Weekly");
    add(SectionId::Expense, "Rent", "garage", "1025.06", "Weekly");
    ASSERT_TRUE(print().completed());
    const QStringList lines = body();
    // Checks only that each line is present, not where it stands; weekly pay of 2,100 × 52 =
    // 109,200 less 106,606.24 leaves the 2,593.76 surplus.
    for (const char* line :
         {"Rent|flat|$53,303.12|$1,025.06", "Rent|garage|$53,303.12|$1,025.06",
          "Rent|Total|$106,606.24|$2,050.12", "Total Expenses||$106,606.24|$2,050.12",
          "Budget Surplus||$2,593.76|$49.88"}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    }
}

TEST_F(BudgetReportTest, EverySectionInItsOrderWithItsOwnRulesAndThePartnersBlock) {
    details.partnerFirstName = QStringLiteral("Émile");
    details.partnerPayFrequency = QStringLiteral("Weekly");
    details.partnerPayPerPeriod = QStringLiteral("100");
    // Additional income is counted into Total Income after both wages: 12,000 + 5,200 + 600 =
    // 17,800.
    add(SectionId::Income, "Rent", "flat", "50", "Monthly");
    // A Long Term row's how-often text is a life span in years; 1000 over 3 prints $333.00 a year
    // and 25 over 2 prints $12.00, with the monthly column being those figures divided by 12.
    add(SectionId::LongTerm, "Car", "new car", "1000", "3");
    add(SectionId::LongTerm, "Car", "tyres", "25", "2");
    add(SectionId::Savings, "Holiday", "trip", "50", "Annually");
    ASSERT_TRUE(print().completed());
    // The partner's weekly 100 is 5,200 a year, shown per pay in Jo's monthly period as 5,200 / 12
    // = 433.33.
    const QStringList expected = {
        "",
        "JO'S INCOME|||",
        "|Total|$12,000.00|$1,000.00",
        "",
        "ÉMILE'S INCOME|||",
        "|Total|$5,200.00|$433.33",
        "",
        "ADDITIONAL INCOME|||",
        "Rent|flat|$600.00|$50.00",
        "Rent|Total|$600.00|$50.00",
        "",
        "Total Income||$17,800.00|$1,483.33",
        "",
        "LONG TERM|||",
        "Car|new car|$333.00|$27.75",
        "Car|tyres|$12.00|$1.00",
        "Car|Total|$345.00|$28.75",
        "",
        "",
        "Savings|||",
        "Holiday|trip|$50.00|$4.17",
        "Holiday|Total|$50.00|$4.17",
        "",
        "Total Expenses||$395.00|$32.92",
        "",
        "Budget Surplus||$17,405.00|$1,450.42",
        "",
        "",
        kEndOfReport,
    };
    EXPECT_EQ(body(), expected);
}

TEST_F(BudgetReportTest, APartnerWithoutFrequencyIsNeitherPrintedNorCounted) {
    details.partnerFirstName = QStringLiteral("Bo");
    details.partnerPayPerPeriod = QStringLiteral("100");
    ASSERT_TRUE(print().completed());
    // With no pay frequency, the partner's 100 gets no block and adds nothing to Total Income.
    EXPECT_THAT(body(), Not(Contains(QStringLiteral("BO'S INCOME|||"))));
    EXPECT_THAT(body(), Contains(QStringLiteral("Total Income||$12,000.00|$1,000.00")));
}

TEST_F(BudgetReportTest, WithoutAPayFrequencyNoRowHasAFourthCell) {
    details.payFrequency.clear();
    add(SectionId::Expense, "Food", "groceries", "100", "Monthly");
    ASSERT_TRUE(print().completed());
    // With no pay frequency for Jo, the fourth cell is empty, while the yearly column is still
    // filled.
    EXPECT_THAT(body(), Contains(QStringLiteral("Food|groceries|$1,200.00|")));
    EXPECT_THAT(body(), Contains(QStringLiteral("Budget Surplus||($1,200.00)|")));
    // The heading row keeps its fourth, empty box; no body line has one.
    int headingBoxes = 0;
    for (const ReportItem& box : items(report, 1, ReportItem::Kind::Box)) {
        // Counts page 1 boxes whose left edge is at 16.0; only the heading row should have one
        // there.
        if (box.rect.left() == 16.0) {
            ++headingBoxes;
        }
    }
    EXPECT_EQ(headingBoxes, 1);
}

// To the cent below ten integer digits (nine significant digits would show
// 83,333,333.30 a month), the scientific form beyond.
TEST_F(BudgetReportTest, LargeAndNegativeFiguresAreShownToTheCentOrInTheScientificForm) {
    add(SectionId::Expense, "Big", "", "1e9", "Annually");
    add(SectionId::Expense, "Big", "", "-1e9", "Annually");
    add(SectionId::Expense, "Big", "", "13234.5", "Annually");
    ASSERT_TRUE(print().completed());
    // 1e9 a year passes the ten-digit limit and prints as "1E9", while its monthly share of
    // 83,333,333.33 still prints to the cent.
    EXPECT_THAT(body(), Contains(QStringLiteral("Big||1E9|$83,333,333.33")));
    EXPECT_THAT(body(), Contains(QStringLiteral("Big||-1E9|($83,333,333.33)")));
    // The two large entries cancel, leaving 13,234.50 a year against 12,000 of income: 1,234.50
    // short, or 1,000 less 1,102.875 = (102.88) a month.
    EXPECT_THAT(body(), Contains(QStringLiteral("Budget Surplus||($1,234.50)|($102.88)")));
}

// One bad input: the section the row goes in, the row itself, Jo's pay text, and the message the
// failed run must give.
struct BadText {
    SectionId section;
    Row row;
    QString pay;
    QString message;
};

class BudgetReportFailureTest : public BudgetReportTest,
                                public ::testing::WithParamInterface<BadText> {};

TEST_P(BudgetReportFailureTest, AnUnreadableTextAbandonsTheRunWithItsConversionMessage) {
    const BadText& bad = GetParam();
    // The pay text is also a parameter, so an unreadable wage fails the same way an unreadable row
    // does.
    details.payPerPeriod = bad.pay;
    add(SectionId::Expense, "Food", "fine", "10", "Weekly");
    sheet.section(bad.section).place(bad.row);
    const ReportOutcome outcome = print();
    EXPECT_EQ(outcome.status, ReportOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, bad.message);
    // The run stops before the totals and closing text, though lines printed before the bad text
    // may still be in the report.
    EXPECT_FALSE(allTexts(report).contains(kEndOfReport));
    EXPECT_FALSE(allTexts(report).contains(QStringLiteral("Total Expenses")));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BudgetReportFailureTest,
    ::testing::Values(
        BadText{SectionId::Expense,
                {"Food", "", "12,50", "Weekly"},
                "1000",
                "'12,50' is not a valid floating point value"},
        BadText{SectionId::Savings,
                {"Rainy day", "", " ", "Weekly"},
                "1000",
                "' ' is not a valid floating point value"},
        BadText{SectionId::Expense,
                {"Food", "", "1", "Weekly"},
                "$1000",
                "'$1000' is not a valid floating point value"},
        BadText{SectionId::LongTerm,
                {"Car", "", "1000", "three"},
                "1000",
                "The Long Term entry 'Car' has a Life Span (Yrs) of 'three', which is not a whole "
                "number of years"},
        BadText{
            SectionId::LongTerm,
            {"Car", "", "1000", "0"},
            "1000",
            "The Long Term entry 'Car' has a Life Span (Yrs) of '0': an amount cannot be spread "
            "over 0 years"}));

TEST_F(BudgetReportTest, ASurplusTooLargeToHoldAbandonsTheRunRatherThanWrapRound) {
    // Each figure fits; income less (negative) expenses does not.
    details.payPerPeriod = QStringLiteral("7e13");
    add(SectionId::Expense, "Debts", "written off", "-7e13", "Monthly");
    const ReportOutcome outcome = print();
    EXPECT_EQ(outcome.status, ReportOutcome::Status::Failed);
    EXPECT_EQ(outcome.message,
              QStringLiteral("A total of the Budget Summary Report is too large to be held"));
    EXPECT_FALSE(allTexts(report).contains(QStringLiteral("Budget Surplus")));
    EXPECT_FALSE(allTexts(report).contains(kEndOfReport));
}

TEST_F(BudgetReportTest, PagesBreakWhenFewerThanFourLinesAreLeftAndNothingIsLost) {
    bool surplusOpenedAPage = false;
    bool closingTextAlone = false;
    // Nine row counts move the last lines across the bottom of page one, so that each way of
    // breaking the page gets tried.
    for (int rows = 40; rows <= 48; ++rows) {
        sheet = BudgetSheet();
        for (int i = 0; i < rows; ++i) {
            add(SectionId::Expense, "Food", QStringLiteral("item %1").arg(i), "1", "Monthly");
        }
        ASSERT_TRUE(print().completed());
        QStringList printed = body();
        ASSERT_EQ(allTexts(report).count(kEndOfReport), 1);
        EXPECT_EQ(printed.last(), kEndOfReport);

        for (int page = 1; page <= report.pageCount(); ++page) {
            for (const ReportItem& item : report.pages.at(page - 1)) {
                // 1e-9 allows for floating-point rounding when the rect's bottom is worked out.
                EXPECT_LE(item.rect.bottom(), 28.7 + 1e-9) << rows;
                EXPECT_LE(item.at.y(), 28.7) << rows;
            }
        }
        const qsizetype pageBreak = printed.indexOf(kPage);
        // Every count in the loop needs a second page; a pageBreak of 0 or -1 would mean none
        // came.
        ASSERT_GT(pageBreak, 0) << rows << " rows need two pages";
        // Every item printed once, in order, the break only between lines.
        for (int i = 0; i < rows; ++i) {
            // Each entry of 1 a month must show once as 12.00 a year and 1.00 a month, so no row
            // is lost or printed twice across the break.
            EXPECT_EQ(printed.count(QStringLiteral("Food|item %1|$12.00|$1.00").arg(i)), 1);
        }
        qsizetype opening = pageBreak + 1;
        // Skips the blank lines at the top of page two to reach the first printed line.
        while (printed.at(opening).isEmpty()) {
            ++opening;
        }
        if (printed.at(opening).startsWith(QStringLiteral("Budget Surplus"))) {
            surplusOpenedAPage = true;
            // Total Expenses stood too low to take the surplus and the closing text.
            const QList<Line> first = lines(report, 1);
            const Line& totalExpenses = first.last();
            EXPECT_EQ(totalExpenses.items[0].text, QStringLiteral("Total Expenses"));
            const double top =
                totalExpenses.baseline + descentOf(totalExpenses.items[0].font) - kLine10;
            // The top of Total Expenses stood less than four line heights above 28.7, so the
            // surplus block had to go to the next page.
            EXPECT_LT(28.7 - top, 4 * kLine10);
        }
        if (printed.at(opening) == kEndOfReport) {
            closingTextAlone = true;
        }
    }
    // Across the row counts, each of the two breaks must happen at least once.
    EXPECT_TRUE(surplusOpenedAPage);
    EXPECT_TRUE(closingTextAlone);
}

} // namespace
