/*
 * Checks the layout arithmetic of RecordingCanvas: line heights and baselines for each font size,
 * how many whole lines fit above the bottom margin, boxed table cells with inset and cut texts,
 * and centred text, pictures and charts. Every test starts from SetUp, which fixes the margins,
 * begins the report and homes the cursor, so each asserted position is measured from the 1 cm top
 * margin. Expected vertical positions are rebuilt from descentOf, and the recorded report is read
 * back through the ReportReader helpers by page and by item kind.
 */
#include "reports/RecordingCanvas.h"
#include "support/ReportReader.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using namespace ReportReader;

namespace {

const QString kArial = QStringLiteral("Arial");

// A canvas on A4 with 1 cm margins, on page 1, in Arial 10 with the cursor on line 1.
class CanvasTest : public ::testing::Test {
protected:
    // After these calls the first line's bottom lies one 10-point line under the 1 cm top margin,
    // at 1.0 + kLine10, as the first test asserts.
    void SetUp() override {
        canvas.setMargins(1.0, 1.0, 1.0, 1.0);
        canvas.beginReport();
        canvas.setFont(kArial, 10);
        canvas.home();
    }

    // The descent of Arial as a printer of 1200 dpi sees it, in centimetres.
    static double descentOf(double points, bool bold = false) {
        // A 1×1 image serves only as a paint device whose resolution is set to 1200 dpi, 1200 /
        // 0.0254 ≈ 47244 dots per metre; the descent comes back in device pixels and is turned
        // into centimetres by 2.54 / 1200.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(1200 / 0.0254));
        device.setDotsPerMeterY(qRound(1200 / 0.0254));
        QFont font(kArial);
        font.setPointSizeF(points);
        font.setBold(bold);
        return QFontMetricsF(font, &device).descent() * 2.54 / 1200;
    }

    RecordingCanvas canvas;
    // Each entry is left edge, width, alignment and heading: Date spans 1.0 to 4.0 cm left
    // aligned, Payment spans 4.0 to 6.5 cm right aligned.
    const ColumnSet columns = {{1.0, 3.0, CellAlign::Left, QStringLiteral("Date")},
                               {4.0, 2.5, CellAlign::Right, QStringLiteral("Payment")}};
};

// A line is 1.2 times the point size: 10 pt gives 12 pt, 12 × 2.54 / 72 ≈ 0.42333 cm, and 12 pt
// gives 14.4 pt, 0.508 cm; the baseline is the line bottom less the font's descent.
TEST_F(CanvasTest, LinesAreTwelveTenthsOfThePointSizeAndTextSitsOnTheBaseline) {
    EXPECT_NEAR(canvas.lineHeight(), 0.42333, 1e-5);
    EXPECT_NEAR(canvas.lineBottom(), 1.0 + kLine10, 1e-9);
    EXPECT_NEAR(canvas.baseline(), 1.0 + kLine10 - descentOf(10), 1e-9);
    // Guards the fixture itself: without Arial-like metrics every descent-based expectation would
    // be off, and this message tells why.
    EXPECT_NEAR(descentOf(10), 0.075, 0.002) << "Arial-compatible metrics are expected";

    canvas.setFont(kArial, 12);
    EXPECT_NEAR(canvas.lineHeight(), 0.508, 1e-9);
    // The bottom of the line stays; the baseline follows the larger descent.
    EXPECT_NEAR(canvas.baseline(), 1.0 + kLine10 - descentOf(12), 1e-9);
    // advance(2) moves down two lines of the current font, so after the switch these are 12-point
    // lines added under the 10-point first line.
    canvas.advance(2);
    EXPECT_NEAR(canvas.lineBottom(), 1.0 + kLine10 + 2 * kLine12, 1e-9);

    // setBaseline fixes the cursor by its baseline; the bottom is then baseline plus descent, and
    // the top one line height above that bottom.
    canvas.setBaseline(5.0);
    EXPECT_NEAR(canvas.lineBottom(), 5.0 + descentOf(12), 1e-9);
    EXPECT_NEAR(canvas.lineTop(), 5.0 + descentOf(12) - kLine12, 1e-9);
}

// setFont turns bold and underline off, while a setBold after it holds and travels in the font of
// the text printed next.
TEST_F(CanvasTest, ANewFaceAndSizeTurnBoldAndUnderlineOff) {
    canvas.setBold(true);
    canvas.setUnderline(true);
    canvas.setFont(kArial, 12);
    EXPECT_EQ(canvas.font(), (ReportFont{kArial, 12, false, false}));
    canvas.setBold(true);
    canvas.printCentred(QStringLiteral("x"), 10.5);
    const auto texts = items(canvas.report(), 1, ReportItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].font, (ReportFont{kArial, 12, true, false}));
}

TEST_F(CanvasTest, LinesLeftCountsWholeLinesDownToTheBottomMargin) {
    // A4: the bottom margin lies at 28.7 cm.
    struct Case {
        double lineTop;
        int expected;
    };
    // Each pair straddles a boundary: a top exactly four lines above the margin gets 4, and 0.001
    // cm lower the fourth line crosses the margin so only 3 count; a top at or below the margin
    // gets 0.
    const Case cases[] = {
        {28.7 - 4 * kLine10, 4},
        {28.7 - 4 * kLine10 + 0.001, 3},
        {28.7 - kLine10, 1},
        {28.7 - kLine10 + 0.001, 0},
        {28.7, 0},
        {29.5, 0},
        {5.0, static_cast<int>((28.7 - 5.0) / kLine10)},
    };
    for (const Case& c : cases) {
        // Places the line top exactly: the bottom is baseline + descent and the top is bottom −
        // line height, so baseline = top + line height − descent, which the next check confirms.
        canvas.setBaseline(c.lineTop + kLine10 - descentOf(10));
        EXPECT_NEAR(canvas.lineTop(), c.lineTop, 1e-9);
        EXPECT_EQ(canvas.linesLeft(), c.expected) << "line top " << c.lineTop;
    }
}

// Each printCell fills the next column of the current line and boxes it over the line's full
// height; a cell past the last column records neither box nor text, and advance sends the next
// cell back to the first column.
TEST_F(CanvasTest, CellsAreBoxedOverTheLineWithTheirTextInsideTheInsets) {
    canvas.setColumns(columns);
    canvas.printCell(QStringLiteral("1/02/2001"));
    canvas.printCell(QStringLiteral("$340.02"));
    canvas.printCell(QStringLiteral("no third column"));
    canvas.advance();
    canvas.printCell(QString()); // an empty text boxes the cell alone
    const RecordedReport& report = canvas.report();

    const double firstBottom = 1.0 + kLine10;
    // Two boxes on the first line, 1.0–4.0 and 4.0–6.5 cm, each one 10-point line tall; the third
    // text found no column.
    const auto boxes = boxesEndingAt(report, 1, firstBottom);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], QRectF(QPointF(1.0, firstBottom - kLine10), QPointF(4.0, firstBottom)));
    EXPECT_EQ(boxes[1], QRectF(QPointF(4.0, firstBottom - kLine10), QPointF(6.5, firstBottom)));
    const auto second = boxesEndingAt(report, 1, firstBottom + kLine10);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].left(), 1.0) << "an advance starts again at the first cell";

    const auto texts = items(report, 1, ReportItem::Kind::Text);
    ASSERT_EQ(texts.size(), 2);
    // Left-aligned text starts 0.127 cm inside its left edge; right-aligned text ends 0.127 cm
    // inside its right edge, 6.5 − 0.127 = 6.373; both sit on the line's baseline.
    EXPECT_DOUBLE_EQ(texts[0].at.x(), 1.0 + 0.127);
    EXPECT_NEAR(texts[1].at.x() + canvas.textWidth(QStringLiteral("$340.02")), 6.5 - 0.127, 1e-9);
    EXPECT_NEAR(texts[0].at.y(), firstBottom - descentOf(10), 1e-9);
}

// fitText must return the longest prefix that fits: it is a prefix, its width fits, and one more
// character would not; wide, narrow and accented letters, regular and bold, give widths that
// differ per glyph.
TEST_F(CanvasTest, TextsWiderThanTheirCellAreCutAtTheEndToTheLongestBeginningThatFits) {
    // Room inside a 2.5 cm cell less an inset on each side: 2.5 − 2 × 0.127 = 2.246 cm.
    const double room = 2.5 - 2 * 0.127;
    const QString texts[] = {
        QStringLiteral("$1,234.56"),
        QStringLiteral("$123,456,789.00"),
        QStringLiteral("Grand Total of every payment"),
        QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("Ünïcödé çàtégöry with àccents"),
    };
    for (const QString& text : texts) {
        for (const bool bold : {false, true}) {
            canvas.setFont(kArial, 10);
            canvas.setBold(bold);
            const QString cut = canvas.fitText(text, room);
            EXPECT_TRUE(text.startsWith(cut));
            EXPECT_LE(canvas.textWidth(cut), room + 1e-9) << text.toStdString();
            if (cut.size() < text.size()) {
                EXPECT_GT(canvas.textWidth(text.left(cut.size() + 1)), room) << text.toStdString();
            }
        }
    }
    // A text that already fits comes back whole, and zero room yields an empty string.
    EXPECT_EQ(canvas.fitText(QStringLiteral("$1,234.56"), room), QStringLiteral("$1,234.56"));
    EXPECT_EQ(canvas.fitText(QStringLiteral("WWW"), 0.0), QString());

    // Printed into the cell, the cut text starts at the inset and ends inside it.
    canvas.setFont(kArial, 10);
    // One right-aligned column; the 19-character amount is too wide, so printCell cuts it, and the
    // cut text starts at or after the left inset, 4.127, instead of running out past the cell.
    canvas.setColumns({{4.0, 2.5, CellAlign::Right, QString()}});
    canvas.printCell(QStringLiteral("$123,456,789,012.00"));
    const auto printed = items(canvas.report(), 1, ReportItem::Kind::Text);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_LT(printed[0].text.size(), 19);
    EXPECT_GE(printed[0].at.x(), 4.0 + 0.127 - 1e-9);
}

// A title is printed whole though wider than the 3 cm first column, starts at that column's inset,
// 1.0 + 0.127, and gets one box as tall as the current 12-point line, 0.508 cm.
TEST_F(CanvasTest, ACellTitleIsBoxedButNotCut) {
    canvas.setFont(kArial, 12);
    canvas.setBold(true);
    canvas.setColumns(columns);
    const QString title = QStringLiteral("ALEXANDRA-KATHERINE'S INCOME");
    canvas.printCellTitle(title);
    const auto texts = items(canvas.report(), 1, ReportItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, title);
    EXPECT_GT(canvas.textWidth(title), 3.0);
    EXPECT_DOUBLE_EQ(texts[0].at.x(), 1.127);
    const auto boxes = items(canvas.report(), 1, ReportItem::Kind::Box);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_NEAR(boxes[0].rect.height(), kLine12, 1e-9) << "the box takes the title font's line";
}

// printCentred puts the middle of the text at the x given, 10.5 here; an empty text and a null
// image record nothing, while a picture and a chart are recorded at exactly the rectangle asked
// for.
TEST_F(CanvasTest, CentredTextPicturesAndChartsGoWhereTheyAreAsked) {
    canvas.printCentred(QStringLiteral("Page: 1"), 10.5);
    canvas.printCentred(QString(), 10.5); // prints nothing
    QImage logo(160, 120, QImage::Format_RGB32);
    canvas.drawPicture(QRectF(1.0, 1.0, 4.2, 2.73), logo);
    canvas.drawPicture(QRectF(15.0, 1.0, 4.2, 2.73), QImage()); // blank
    // A screen size and an empty paint function; only the rectangle recorded for the chart is
    // checked.
    ReportChart chart{QSizeF(609, 146), [](QPainter&, const QRectF&) {}};
    canvas.drawChart(QRectF(1.5, 5.0, 18.0, 4.3), chart);

    const RecordedReport& report = canvas.report();
    const auto texts = items(report, 1, ReportItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_NEAR(texts[0].at.x() + canvas.textWidth(QStringLiteral("Page: 1")) / 2, 10.5, 1e-9);
    const auto pictures = items(report, 1, ReportItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].rect, QRectF(1.0, 1.0, 4.2, 2.73));
    const auto charts = items(report, 1, ReportItem::Kind::Chart);
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(charts[0].rect, QRectF(1.5, 5.0, 18.0, 4.3));
}

} // namespace
