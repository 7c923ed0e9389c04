/*
 * Checks that StatementCheckReport lays a statement check out through the report pipeline. print()
 * builds a PageFrame from the report's own title and columns and a fixed date, then runs printBody
 * inside runReport on a RecordingCanvas. The tests read the recorded page lines back with the
 * ReportReader helpers. year() builds Content with one flagged charge, and content is shown by
 * kHeadings joined with " | ". The first test checks the order of a one-page report and its
 * shading; the second checks that a long table breaks across pages and repeats its headings.
 */
#include "reports/StatementCheckReport.h"

#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportRun.h"
#include "support/ReportReader.h"
#include "ui/HouseStyle.h"

#include <gtest/gtest.h>

using namespace ReportReader;

namespace {

// Nine headings, in the order of charge()'s cells; the tests compare the table's heading line with
// these joined by " | ".
const QStringList kHeadings{"Date",       "From",      "Days",         "Charged",   "Computed",
                            "Difference", "No Offset", "Implied Rate", "Looks Like"};

// The cells follow kHeadings, with Days, No Offset and Implied Rate held fixed, so only date,
// from, the three figures and the note vary; flagged becomes the row's second member.
StatementCheckReport::Row charge(const QString& date, const QString& from, const QString& charged,
                                 const QString& computed, const QString& difference,
                                 const QString& note = QString(), bool flagged = false) {
    return {{date, from, QStringLiteral("31"), charged, computed, difference,
             QStringLiteral("$12,311.54"), QStringLiteral("6.34002%"), note},
            flagged};
}

// A year of charges as Check My Statement hands them over, March flagged.
StatementCheckReport::Content year(int charges = 12) {
    // The verdict, totals and other texts are fixed strings and are not worked out from the rows,
    // so year(150) carries the same verdict and totals as year().
    StatementCheckReport::Content c;
    c.facts = {{QStringLiteral("Loan statement"), QStringLiteral("loan-2025.csv")},
               {QStringLiteral("Interest rate"),
                QStringLiteral("6.090% from the first day; 5.840% from 1/6/2025")}};
    c.verdict = QStringLiteral("1 of 12 charges differs, $88.54 in all");
    c.headings = kHeadings;
    for (int i = 0; i < charges; ++i) {
        // Only index 2 is flagged; its computed figure is $88.54 below the charge ($2,245.17 −
        // $2,156.63). Every row shares the date "31/12/2025", which lets the second test count
        // rows by that prefix. Row 0 alone carries "Partial period".
        const bool march = i == 2;
        c.rows.append(charge(QStringLiteral("31/12/2025"), QStringLiteral("30/12/2025"),
                             QStringLiteral("$2,245.17"),
                             march ? QStringLiteral("$2,156.63") : QStringLiteral("$2,245.17"),
                             march ? QStringLiteral("$88.54") : QStringLiteral("$0.00"),
                             march    ? QStringLiteral("Offset left out")
                             : i == 0 ? QStringLiteral("Partial period")
                                      : QString(),
                             march));
    }
    // The Difference total is Charged less Computed: $124,067.81 − $123,675.03 = $392.78. The
    // first test expects this line to read with only its four filled cells.
    c.totals = {QStringLiteral("Total"),
                QString(),
                QString(),
                QStringLiteral("$124,067.81"),
                QStringLiteral("$123,675.03"),
                QStringLiteral("$392.78"),
                QString(),
                QString(),
                QString()};
    c.legend = QStringLiteral("Shaded rows: charges that differ by more than 5 cents.");
    c.balances = QStringLiteral("Every balance on the statements agrees with the replay.");
    c.explanations = {QStringLiteral("31/3/2025: This is the charge with the offset left out: is "
                                     "the offset account linked to the loan?")};
    return c;
}

// Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros can only be used in
// functions that return void.
RecordedReport print(const StatementCheckReport::Content& content) {
    // A 21 by 29.7 page.
    RecordingCanvas canvas(QSizeF(21.0, 29.7));
    PageFrameContent frameContent;
    frameContent.title = StatementCheckReport::title();
    // A fixed date keeps the first recorded line predictable.
    frameContent.dateText = QStringLiteral("1/1/2026");
    frameContent.columns = StatementCheckReport::columns();
    PageFrame frame(frameContent);
    // runReport calls the lambda with the page canvas to print the body; content is captured by
    // reference and outlives the call.
    const ReportOutcome outcome = runReport(
        canvas, frame, [&](ReportCanvas& page) { StatementCheckReport::printBody(page, content); });
    EXPECT_TRUE(outcome.completed());
    return canvas.report();
}

TEST(StatementCheckReport, TheAnswerOnOnePageWithTheFlaggedChargeShaded) {
    const RecordedReport report = print(year());
    // Twelve charges must all fit on one page.
    ASSERT_EQ(report.pageCount(), 1);
    const QStringList texts = lineTexts(report, 1);
    // The frame's lines come first (date, page number, title, and its own "Description | Detail"
    // column line), then the body's sections in order.
    const QStringList expected{
        "1/1/2026",
        "Page: 1",
        "Statement Check",
        "Description | Detail",
        "STATEMENTS AND TERMS",
        "Loan statement | loan-2025.csv",
        "Interest rate | 6.090% from the first day; 5.840% from 1/6/2025",
        "THE ANSWER",
        "1 of 12 charges differs, $88.54 in all",
        "INTEREST CHARGES",
        kHeadings.join(QStringLiteral(" | ")),
    };
    EXPECT_EQ(texts.mid(0, expected.size()), expected);
    // Every cell whole: the widest of the figures, the notes and the headings fit.
    EXPECT_EQ(texts.value(expected.size() + 2),
              QStringLiteral("31/12/2025 | 30/12/2025 | 31 | $2,245.17 | $2,156.63 | $88.54 | "
                             "$12,311.54 | 6.34002% | Offset left out"));
    // Index expected.size() is the first charge row, whose last cell is its note; expected.size()
    // + 2 is the third, flagged row. QList::value returns an empty string when out of range, so a
    // short page fails the comparison instead of crashing.
    EXPECT_EQ(texts.value(expected.size()).section(QStringLiteral(" | "), -1),
              QStringLiteral("Partial period"));
    // The last seven lines: totals, legend, the two later sections and the end marker.
    const QStringList end{
        "Total | $124,067.81 | $123,675.03 | $392.78",
        "Shaded rows: charges that differ by more than 5 cents.",
        "BALANCES",
        "Every balance on the statements agrees with the replay.",
        "THE CHARGES WORTH A LOOK",
        "31/3/2025: This is the charge with the offset left out: is the offset account linked to "
        "the loan?",
        kEndOfReport,
    };
    EXPECT_EQ(texts.mid(texts.size() - end.size()), end);

    // The flagged row, every cell of it, and nothing else.
    const QList<ReportItem> shades = items(report, 1, ReportItem::Kind::Shade);
    // One shade per cell of the single flagged row, so nine in all.
    ASSERT_EQ(shades.size(), kHeadings.size());
    // Each shade must straddle this line's baseline, which ties every shade to the flagged row and
    // to no other.
    const Line flagged = lines(report, 1).at(expected.size() + 2);
    for (const ReportItem& shade : shades) {
        EXPECT_EQ(shade.colour, HouseStyle::kShortfall);
        EXPECT_LT(shade.rect.top(), flagged.baseline);
        EXPECT_GT(shade.rect.bottom(), flagged.baseline);
    }
}

// 150 charges force the table onto at least three pages.
TEST(StatementCheckReport, ChargesRunOnWithTheirHeadingsOnEveryPage) {
    const RecordedReport report = print(year(150));
    ASSERT_GE(report.pageCount(), 3);
    int rows = 0;
    for (int page = 1; page <= report.pageCount(); ++page) {
        const QStringList texts = lineTexts(report, page);
        // Counts charge rows by their shared date prefix, since no other line starts with it.
        rows += int(std::count_if(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith(QStringLiteral("31/12/2025 | "));
        }));
        // From page 2 on, index 3 is the frame's column line again (after date, page number and
        // title), and index 4 is the repeated charge headings. The last page is left out of the
        // second check because it may hold only what follows the table.
        if (page > 1) {
            EXPECT_EQ(texts.value(3), QStringLiteral("Description | Detail")) << page;
            if (page < report.pageCount()) {
                EXPECT_EQ(texts.value(4), kHeadings.join(QStringLiteral(" | "))) << page;
            }
        }
    }
    // Every row is printed once: none is lost or doubled at a page break.
    EXPECT_EQ(rows, 150);
    EXPECT_EQ(lineTexts(report, report.pageCount()).constLast(), kEndOfReport);
}

} // namespace
