/*
 * Checks PageFrame, which frames each page of a report run: the date, page number, centred title
 * and client line, the built-in and sponsor logos, the boxed column headings and, on the first
 * page, the chart, with a closing "End of Report" line on the last page. Each test hands runReport
 * a canvas, a frame built from PageFrameContent and a body lambda; the body prints rows and calls
 * newPage when fewer than four lines remain, and the frame draws around it. Outcomes are checked
 * as well: an abandoned run ends Failed or Cancelled, finishing or discarding its pages, and
 * chartHeight scales a chart to 18 cm wide.
 */
#include "reports/PageFrame.h"

#include "reports/RecordingCanvas.h"
#include "reports/ReportAbandoned.h"
#include "reports/ReportRun.h"
#include "support/ReportReader.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace ReportReader;

namespace {

double descentOf(double points) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    device.setDotsPerMeterY(qRound(1200 / 0.0254));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return QFontMetricsF(font, &device).descent() * 2.54 / 1200;
}

// Bottoms of the header's lines: five 10-point lines, then 12-point lines.
double lineBottom(int line) {
    return line <= 5 ? 1.0 + line * kLine10 : 1.0 + 5 * kLine10 + (line - 5) * kLine12;
}

ReportChart chartOf(double width, double height) {
    return ReportChart{QSizeF(width, height), [](QPainter&, const QRectF&) {}};
}

class PageFrameTest : public ::testing::Test {
protected:
    // Shared content: four columns spanning 1.0 to 20.0 cm and a 160×120 built-in logo, with
    // sponsorLogo and chart left unset so that each test adds those it needs.
    PageFrameContent content() const {
        PageFrameContent c;
        c.title = QStringLiteral("Budget Summary Report");
        c.clientLine = QStringLiteral("For: Ann");
        c.dateText = QStringLiteral("16/12/2026");
        c.builtInLogo = QImage(160, 120, QImage::Format_RGB32);
        c.columns = {{1.0, 5.0, CellAlign::Left, QStringLiteral("Category")},
                     {6.0, 6.0, CellAlign::Left, QStringLiteral("Description")},
                     {12.0, 4.0, CellAlign::Right, QStringLiteral("Per Annum")},
                     {16.0, 4.0, CellAlign::Right, QStringLiteral("Monthly")}};
        return c;
    }

    // Runs a report whose body prints `rows` one-cell rows, breaking pages
    // as the reports do.
    RecordedReport run(const PageFrameContent& c, int rows, double* bodyStart = nullptr) {
        RecordingCanvas canvas;
        PageFrame frame(c);
        // The body is handed the canvas after the frame has drawn the first page's header, so
        // lineBottom at its start tells where rows begin.
        const ReportOutcome outcome = runReport(canvas, frame, [&](ReportCanvas& page) {
            if (bodyStart != nullptr) {
                *bodyStart = page.lineBottom();
            }
            for (int row = 1; row <= rows; ++row) {
                page.printCell(QStringLiteral("row %1").arg(row));
                page.advance();
                // Breaks when fewer than four lines remain, as the report bodies do; the following
                // page gets its own header, as the later tests check.
                if (page.linesLeft() < 4) {
                    page.newPage();
                }
            }
        });
        // A completed run also leaves the canvas finished.
        EXPECT_TRUE(outcome.completed());
        EXPECT_TRUE(canvas.finished());
        return canvas.report();
    }
};

TEST_F(PageFrameTest, FirstPageWithoutChartPutsEveryLineOfTheHeaderInPlace) {
    double bodyStart = 0;
    const RecordedReport report = run(content(), 1, &bodyStart);
    ASSERT_EQ(report.pageCount(), 1);
    const QList<Line> page = lines(report, 1);
    ASSERT_GE(page.size(), 6);

    struct Expected {
        QString text;
        double baseline;
        ReportFont font;
    };
    const QString arial = QStringLiteral("Arial");
    const Expected expected[] = {
        {QStringLiteral("16/12/2026"), lineBottom(1) - descentOf(10), {arial, 10, false, false}},
        {QStringLiteral("Page: 1"), lineBottom(2) - descentOf(10), {arial, 10, false, false}},
        {QStringLiteral("Budget Summary Report"),
         lineBottom(6) - descentOf(12),
         {arial, 12, false, true}},
        {QStringLiteral("For: Ann"), lineBottom(7) - descentOf(12), {arial, 12, true, true}},
    };
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(page[i].items.size(), 1);
        const ReportItem& item = page[i].items[0];
        EXPECT_EQ(item.text, expected[i].text);
        EXPECT_NEAR(item.at.y(), expected[i].baseline, 1e-9) << item.text.toStdString();
        EXPECT_EQ(item.font, expected[i].font) << item.text.toStdString();
        // A fresh canvas set to the item's recorded font measures the text, so the check can find
        // its middle.
        RecordingCanvas measure;
        measure.setFont(item.font.family, item.font.points);
        measure.setBold(item.font.bold);
        EXPECT_NEAR(item.at.x() + measure.textWidth(item.text) / 2, 10.5, 1e-9)
            << "centred on half the page width";
    }
    // Line 9, boxed and bold: the heading row, at about 5.06 cm from the top.
    EXPECT_NEAR(lineBottom(9) - descentOf(12), 5.06, 0.01);
    EXPECT_EQ(page[4].texts(),
              (QStringList{QStringLiteral("Category"), QStringLiteral("Description"),
                           QStringLiteral("Per Annum"), QStringLiteral("Monthly")}));
    EXPECT_NEAR(page[4].baseline, lineBottom(9) - descentOf(10), 1e-9);
    EXPECT_TRUE(page[4].items[0].font.bold);
    const auto headingBoxes = boxesEndingAt(report, 1, lineBottom(9));
    ASSERT_EQ(headingBoxes.size(), 4);
    EXPECT_NEAR(headingBoxes[0].top(), lineBottom(9) - kLine10, 1e-9);
    // The last column ends at 16.0 + 4.0 = 20.0 cm, the right margin on A4.
    EXPECT_DOUBLE_EQ(headingBoxes[3].right(), 20.0);
    // The body starts on the line under the heading row, 10-point regular.
    EXPECT_NEAR(bodyStart, lineBottom(9) + kLine10, 1e-9);
    EXPECT_FALSE(page[5].items[0].font.bold);

    const auto pictures = items(report, 1, ReportItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1) << "the blank sponsor logo leaves its rectangle empty";
    // The built-in logo fills 4.2 × 2.73 cm at the top-left margin corner.
    EXPECT_EQ(pictures[0].rect, QRectF(QPointF(1.0, 1.0), QPointF(5.2, 3.73)));
    EXPECT_TRUE(items(report, 1, ReportItem::Kind::Chart).isEmpty());
}

TEST_F(PageFrameTest, TheChartSitsOnTheFirstPageOnlyAndLaterPagesStartTheirRowsOnLineNine) {
    PageFrameContent c = content();
    c.chart = chartOf(609, 146);
    c.sponsorLogo = QImage(20, 10, QImage::Format_RGB32);
    const RecordedReport report = run(c, 120);
    ASSERT_EQ(report.pageCount(), 3);

    const auto charts = items(report, 1, ReportItem::Kind::Chart);
    ASSERT_EQ(charts.size(), 1);
    const double chartTop = lineBottom(9) - descentOf(12);
    // The chart is 18 cm wide in its 609:146 proportions: 18 × 146 / 609 ≈ 4.315 cm tall.
    const double height = 18.0 * 146 / 609;
    EXPECT_NEAR(charts[0].rect.top(), chartTop, 1e-9);
    EXPECT_DOUBLE_EQ(charts[0].rect.left(), 1.5);
    EXPECT_DOUBLE_EQ(charts[0].rect.width(), 18.0);
    EXPECT_NEAR(charts[0].rect.height(), height, 1e-9);
    // The heading row follows one 12-point line under a baseline 0.5 cm below the chart.
    const double headingBottom = chartTop + height + 0.5 + descentOf(12) + kLine12;
    EXPECT_EQ(boxesEndingAt(report, 1, headingBottom).size(), 4);

    for (int page = 2; page <= 3; ++page) {
        EXPECT_TRUE(items(report, page, ReportItem::Kind::Chart).isEmpty());
        EXPECT_EQ(boxesEndingAt(report, page, lineBottom(9)).size(), 4) << page;
        // The second text line of each page is its own page number.
        EXPECT_EQ(lineTexts(report, page).at(1), QStringLiteral("Page: %1").arg(page));
        const auto pictures = items(report, page, ReportItem::Kind::Picture);
        ASSERT_EQ(pictures.size(), 2);
        // The sponsor logo takes the top-right corner, 15.0 to 19.2 cm, on every page; pictures[0]
        // is the built-in logo.
        EXPECT_EQ(pictures[1].rect, QRectF(QPointF(15.0, 1.0), QPointF(19.2, 3.73)));
    }
}

// The width a text takes on the page, in its own font.
double widthOf(const ReportItem& text) {
    RecordingCanvas measure;
    measure.setFont(text.font.family, text.font.points);
    measure.setBold(text.font.bold);
    measure.setUnderline(text.font.underline);
    return measure.textWidth(text.text);
}

TEST_F(PageFrameTest, OnLandscapePaperTheFrameIsLaidOutOnThePagesOwnWidth) {
    struct Paper {
        const char* name;
        QSizeF size;
        double shift; // of the chart and the tables
    };
    // The shift is half the width less 10.5: A4 landscape 29.7 / 2 − 10.5 = 4.35, Letter landscape
    // 27.94 / 2 − 10.5 = 3.47.
    const Paper papers[] = {{"A4 portrait", QSizeF(21.0, 29.7), 0.0},
                            {"A4 landscape", QSizeF(29.7, 21.0), 4.35},
                            {"Letter landscape", QSizeF(27.94, 21.59), 3.47}};
    PageFrameContent c = content();
    c.chart = chartOf(609, 146);
    c.sponsorLogo = QImage(20, 10, QImage::Format_RGB32);
    for (const Paper& paper : papers) {
        SCOPED_TRACE(paper.name);
        RecordingCanvas canvas(paper.size);
        PageFrame frame(c);
        ASSERT_TRUE(runReport(canvas, frame, [](ReportCanvas& page) {
                        for (int row = 1; row <= 60; ++row) {
                            page.printCell(QStringLiteral("row %1").arg(row));
                            page.advance();
                            if (page.linesLeft() < 4) {
                                page.newPage();
                            }
                        }
                    }).completed());
        const RecordedReport& report = canvas.report();
        const double width = paper.size.width();
        ASSERT_GE(report.pageCount(), 2);
        for (int page = 1; page <= report.pageCount(); ++page) {
            // The logos stand in the top corners, 1.0 and 1.8 cm from the edges.
            const auto pictures = items(report, page, ReportItem::Kind::Picture);
            ASSERT_EQ(pictures.size(), 2);
            EXPECT_EQ(pictures[0].rect, QRectF(QPointF(1.0, 1.0), QPointF(5.2, 3.73)));
            // The sponsor logo keeps its 4.2 cm width and stands 1.8 cm from the right edge: on A4
            // portrait from 15.0 to 19.2.
            EXPECT_NEAR(pictures[1].rect.left(), width - 6.0, 1e-9);
            EXPECT_NEAR(pictures[1].rect.right(), width - 1.8, 1e-9);
            // Date, page number, title and client line are centred on the page,
            // clear of both logos.
            const QList<Line> header = lines(report, page).mid(0, 4);
            for (const Line& line : header) {
                const ReportItem& text = line.items[0];
                // A rough box for the text, from 0.4 cm above its baseline to 0.1 cm below and as
                // wide as the text, enough to test for overlap with each logo.
                const QRectF extent(text.at.x(), text.at.y() - 0.4, widthOf(text), 0.5);
                EXPECT_NEAR(extent.center().x(), width / 2, 1e-9) << text.text.toStdString();
                for (const ReportItem& logo : pictures) {
                    EXPECT_FALSE(extent.intersects(logo.rect)) << text.text.toStdString();
                }
            }
            // The heading row, and every box, stand as one block centred under the title.
            const auto boxes = items(report, page, ReportItem::Kind::Box);
            ASSERT_FALSE(boxes.isEmpty());
            EXPECT_NEAR(boxes[0].rect.left(), 1.0 + paper.shift, 0.005);
            EXPECT_NEAR(boxes[3].rect.right(), 20.0 + paper.shift, 0.005);
            // Each box, heading or body, stays inside the 1 cm side margins.
            for (const ReportItem& box : boxes) {
                EXPECT_GE(box.rect.left(), 1.0 - 1e-9);
                EXPECT_LE(box.rect.right(), width - 1.0 + 1e-9);
            }
        }
        const auto charts = items(report, 1, ReportItem::Kind::Chart);
        ASSERT_EQ(charts.size(), 1);
        // The chart, 1.5 to 19.5 cm on A4, shifts by the same amount and stays centred.
        EXPECT_NEAR(charts[0].rect.left(), 1.5 + paper.shift, 0.005);
        EXPECT_NEAR(charts[0].rect.center().x(), width / 2, 0.005);
    }
}

// Sixty rows fill two pages; the closing text is the very last text and appears nowhere before it,
// two 10-point lines under where the body left the cursor.
TEST_F(PageFrameTest, EndOfReportStandsTwoLinesUnderTheLastLineOfTheLastPageOnly) {
    RecordingCanvas canvas;
    PageFrame frame(content());
    double lastBottom = 0;
    runReport(canvas, frame, [&](ReportCanvas& page) {
        for (int row = 1; row <= 60; ++row) {
            page.printCell(QStringLiteral("row"));
            page.advance();
            if (page.linesLeft() < 4) {
                page.newPage();
            }
        }
        lastBottom = page.lineBottom();
    });
    const RecordedReport& report = canvas.report();
    ASSERT_EQ(report.pageCount(), 2);
    // Every text but the last must lack the closing text; the last is checked by the line
    // comparison below.
    EXPECT_FALSE(allTexts(report)
                     .mid(0, allTexts(report).size() - 1)
                     .contains(QStringLiteral("End of Report")));
    const QList<Line> last = lines(report, 2);
    EXPECT_EQ(last.last().texts(), QStringList{QStringLiteral("End of Report")});
    EXPECT_NEAR(last.last().baseline, lastBottom + 2 * kLine10 - descentOf(10), 1e-9);
    // Fewer than 4 lines were left before the break: the closing text still fits.
    for (const ReportItem& item : report.pages.at(0)) {
        // 28.7 cm is the bottom margin on A4, 29.7 − 1.0.
        EXPECT_LE(item.rect.bottom(), 28.7 + 1e-9);
    }
}

TEST_F(PageFrameTest, AnEmptyClientLinePrintsNothingAndLongHeadingsAreCut) {
    PageFrameContent c = content();
    c.clientLine.clear();
    c.columns[3].heading = QStringLiteral("A heading far too long for its cell");
    const RecordedReport report = run(c, 0);
    const QStringList texts = lineTexts(report, 1);
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[2], QStringLiteral("Budget Summary Report"));
    EXPECT_EQ(texts[4], QStringLiteral("End of Report"));
    const QList<Line> page = lines(report, 1);
    const QString shown = page[3].items.last().text;
    EXPECT_TRUE(QStringLiteral("A heading far too long for its cell").startsWith(shown));
    EXPECT_LT(shown.size(), 30);
    EXPECT_GE(page[3].items.last().at.x(), 16.127 - 1e-9);
}

// A ReportAbandoned thrown from the body ends the run Failed with the thrown message; the canvas
// is still finished with the row already printed, and the closing text is left out.
TEST_F(PageFrameTest, AnAbandonedRunKeepsItsPagesWithoutTheClosingText) {
    RecordingCanvas canvas;
    PageFrame frame(content());
    const ReportOutcome outcome = runReport(canvas, frame, [](ReportCanvas& page) {
        page.printCell(QStringLiteral("first"));
        page.advance();
        throw ReportAbandoned{QStringLiteral("'x' is not a valid floating point value")};
    });
    EXPECT_EQ(outcome.status, ReportOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, QStringLiteral("'x' is not a valid floating point value"));
    EXPECT_TRUE(canvas.finished());
    EXPECT_TRUE(allTexts(canvas.report()).contains(QStringLiteral("first")));
    EXPECT_FALSE(allTexts(canvas.report()).contains(QStringLiteral("End of Report")));
}

// Tells how a run ended its device: finished (the pages go out) or discarded.
class EndingCanvas final : public ReportCanvas {
public:
    // A 21 × 29.7 cm page at 1200 dpi; each drawing hook ignores its input, and only finish and
    // discard leave a trace in endings.
    EndingCanvas() : ReportCanvas(QSizeF(21.0, 29.7), 1200) {}
    QStringList endings;

protected:
    void beginPage(int) override {}
    void finish() override { endings << QStringLiteral("finish"); }
    void discard() override { endings << QStringLiteral("discard"); }
    void putText(const QPointF&, const QString&, const ReportFont&) override {}
    void putBox(const QRectF&) override {}
    void putShade(const QRectF&, const QColor&) override {}
    void putPicture(const QRectF&, const QImage&) override {}
    void putChart(const QRectF&, const ReportChart&) override {}
};

// The second argument of ReportAbandoned marks a user cancel: a cancel ends the run Cancelled and
// calls discard, any other abandon ends it Failed and calls finish, each exactly once.
TEST_F(PageFrameTest, AnErrorKeepsThePagesButAUserCancelThrowsThemAway) {
    for (const bool cancelled : {false, true}) {
        EndingCanvas canvas;
        PageFrame frame(content());
        const ReportOutcome outcome = runReport(canvas, frame, [cancelled](ReportCanvas& page) {
            page.newPage();
            throw ReportAbandoned{QString(), cancelled};
        });
        EXPECT_EQ(outcome.status,
                  cancelled ? ReportOutcome::Status::Cancelled : ReportOutcome::Status::Failed);
        EXPECT_EQ(canvas.endings,
                  QStringList{cancelled ? QStringLiteral("discard") : QStringLiteral("finish")});
    }
}

// A chart's screen width and height and the printed height expected for them.
struct ChartCase {
    double width, height, printedHeight;
};

class ChartHeightTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartHeightTest, TheChartIsEighteenCentimetresWideInItsOnScreenProportions) {
    const ChartCase c = GetParam();
    // chartHeight scales to 18 cm wide: 18 × 146 / 609 ≈ 4.315 and 18 × 178 / 595 ≈ 5.385, each
    // checked to within 0.0005 cm.
    EXPECT_NEAR(PageFrame::chartHeight(chartOf(c.width, c.height)), c.printedHeight, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, ChartHeightTest,
                         ::testing::Values(ChartCase{609, 146, 4.315}, ChartCase{595, 178, 5.385}));

} // namespace
