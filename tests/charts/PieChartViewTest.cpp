/*
 * Checks the Qt Charts pie view, which draws either the income chart or the expense summary
 * depending on the look passed at construction. Each test builds a view with a regional setting
 * and feeds it slices through setSlices. It then reads back the pie series, the legend texts and
 * rectangles, the title, and the accessible text. Each call to setSlices replaces the previous
 * slices, so one view may be refilled many times. Legend geometry is only measured after the view
 * is shown and pending events are processed.
 */
#include "charts/PieChartView.h"

#include "common/RegionalSettings.h"

#include <QCoreApplication>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class PieChartViewTest : public ::testing::Test {
protected:
    // en_AU groups thousands with commas, which expected legend texts such as "4,000 Overspent"
    // rely on.
    RegionalSettings regional = RegionalSettings::fromName("en_AU");

    // Returns the chart's first series as a pie series. value(0) yields null when the chart has no
    // series, and qobject_cast yields null for any other series type, so callers assume the pie is
    // the first series.
    static QPieSeries* series(const PieChartView& view) {
        return qobject_cast<QPieSeries*>(view.chart()->series().value(0));
    }
};

TEST_F(PieChartViewTest, LooksOfTheTwoCharts) {
    const PieChartView income(PieChartView::incomeLook(), regional);
    EXPECT_EQ(income.objectName(), "incomechart");
    EXPECT_EQ(income.size(), QSize(259, 145));
    EXPECT_EQ(income.look().legendSide, PieLegend::Side::Bottom);
    // The third title line starts empty, and the name line reads "For:" until setNameLine replaces
    // it.
    EXPECT_EQ(income.titleLines(), (QStringList{"Income vs Expenses", "For:", ""}));

    const PieChartView summary(PieChartView::summaryLook(), regional);
    EXPECT_EQ(summary.objectName(), "summarychart");
    EXPECT_EQ(summary.size(), QSize(609, 146));
    EXPECT_EQ(summary.look().legendSide, PieLegend::Side::Right);
    EXPECT_EQ(summary.titleLines(), (QStringList{"Expense Summary", "For:", ""}));

    for (const PieChartView* view : {&income, &summary}) {
        EXPECT_EQ(view->chart()->titleFont().family(), "Arial");
        EXPECT_EQ(view->chart()->titleFont().pixelSize(), 11);
        EXPECT_EQ(view->chart()->titleBrush().color(), QColor(Qt::black));
        EXPECT_EQ(view->rubberBand(), QChartView::NoRubberBand);
        EXPECT_EQ(view->chart()->backgroundPen(), QPen(Qt::black, 1));
        const QGradient* gradient = view->chart()->backgroundBrush().gradient();
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->stops().last().second, QColor(Qt::white));
    }
    // Only the first gradient stop tells the two looks apart: (255, 255, 210) for income against
    // (255, 255, 204) for the summary.
    EXPECT_EQ(income.chart()->backgroundBrush().gradient()->stops().first().second,
              QColor(255, 255, 210));
    EXPECT_EQ(summary.chart()->backgroundBrush().gradient()->stops().first().second,
              QColor(255, 255, 204));
}

TEST_F(PieChartViewTest, SlicesAreReplacedInOrderWithTheirColoursAndLegend) {
    PieChartView view(PieChartView::incomeLook(), regional);
    view.setSlices({{"Income", 1500, QColor(0, 128, 0)}, {"Expenses", 1234.5, QColor(255, 0, 0)}});
    // The second call must drop both earlier slices rather than append to them, so exactly two
    // remain and the first is now the Overspent slice.
    view.setSlices(
        {{"Overspent", 4000, QColor(128, 0, 0)}, {"Expenses", 30000, QColor(255, 0, 0)}});

    const QList<QPieSlice*> drawn = series(view)->slices();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn.at(0)->color(), QColor(128, 0, 0));
    EXPECT_EQ(drawn.at(1)->color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(drawn.at(0)->value(), 4000);
    // Slice labels stay hidden on the pie; the figures appear only in the legend, rounded to whole
    // units with the regional grouping.
    EXPECT_FALSE(drawn.at(0)->isLabelVisible());
    EXPECT_EQ(view.legendTexts(), (QStringList{"4,000 Overspent", "30,000 Expenses"}));

    // An empty list clears the series, the legend texts and the legend rectangles together,
    // leaving no stale entry from the previous fill.
    view.setSlices({});
    EXPECT_TRUE(series(view)->slices().isEmpty());
    EXPECT_TRUE(view.legendTexts().isEmpty());
    EXPECT_TRUE(view.legendRects().isEmpty());
}

TEST_F(PieChartViewTest, RefillsGrowAndShrinkThePie) {
    PieChartView view(PieChartView::summaryLook(), regional);
    // Invalid QColor() values leave colouring to the view's palette. The fills go from one slice
    // to three and back to two, so entries are both added and removed.
    const QList<QList<PieSlices::Slice>> refills{
        {{"Home", 300, QColor()}},
        {{"Home", 300, QColor()}, {"Food", 150, QColor()}, {"Car", 100, QColor()}},
        {{"Food", 10, QColor()}, {"All Others", 5, QColor()}}};
    for (const QList<PieSlices::Slice>& slices : refills) {
        view.setSlices(slices);
        const QList<QPieSlice*> drawn = series(view)->slices();
        ASSERT_EQ(drawn.size(), slices.size());
        ASSERT_EQ(view.legendRects().size(), slices.size());
        for (qsizetype i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(drawn.at(i)->label(), view.legendTexts().at(i));
            EXPECT_DOUBLE_EQ(drawn.at(i)->value(), slices.at(i).value);
            // A lone slice shows no edge line; several are outlined in black.
            EXPECT_EQ(drawn.at(i)->borderColor(),
                      slices.size() == 1 ? drawn.at(i)->color() : QColor(Qt::black));
        }
    }
    EXPECT_EQ(view.legendTexts(), (QStringList{"10 Food", "5 All Others"}));
}

TEST_F(PieChartViewTest, PaletteColoursSlicesWithoutTheirOwnAndNegativesTakeTheirSize) {
    PieChartView view(PieChartView::summaryLook(), regional);
    view.setSlices({{"Food", 50, QColor()}, {"Refund", -40, QColor()}});
    const QList<QPieSlice*> drawn = series(view)->slices();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_NE(drawn.at(0)->color(), drawn.at(1)->color());
    // A pie cannot draw a negative wedge, so -40 is drawn at size 40 while the legend keeps the
    // sign.
    EXPECT_DOUBLE_EQ(drawn.at(1)->value(), 40);
    EXPECT_EQ(view.legendTexts(), (QStringList{"50 Food", "-40 Refund"}));
}

TEST_F(PieChartViewTest, EveryLegendEntryIsDrawnInsideTheChartAndOffThePie) {
    // The income chart's widest case against a long list of categories.
    QList<PieSlices::Slice> categories;
    for (int i = 0; i < 30; ++i) {
        // Values run from 30,000 down to 1,000 so each category has a distinct size; the first is
        // then renamed to a longer label to widen its legend entry.
        categories.append({QString("Category %1").arg(i), 1000.0 * (30 - i), QColor()});
    }
    categories[0].label = QStringLiteral("Food & Grocery");
    // The income case uses figures in the billions, giving long legend strings such as
    // "3,000,000,000 Expenses"; the summary case gives thirty entries.
    const QList<QPair<PieChartView::Look, QList<PieSlices::Slice>>> cases{
        {PieChartView::incomeLook(),
         {{"Overspent", 2e9, QColor(128, 0, 0)}, {"Expenses", 3e9, QColor(255, 0, 0)}}},
        {PieChartView::summaryLook(), categories}};
    for (const auto& [look, slices] : cases) {
        PieChartView view(look, regional);
        view.setSlices(slices);
        // Legend rectangles come from layout, which only happens once the widget is shown and
        // pending events are processed.
        view.show();
        QCoreApplication::processEvents();
        const QRectF chartArea(QPointF(0, 0), QSizeF(look.size));
        const QList<QRectF> rects = view.legendRects();
        ASSERT_EQ(rects.size(), slices.size());
        for (qsizetype i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(chartArea.contains(rects.at(i))) << look.objectName.toStdString() << i;
            // Clear of the frame: a hinted font draws a little past its width.
            EXPECT_LE(rects.at(i).right(), chartArea.right() - 8)
                << look.objectName.toStdString() << i;
            EXPECT_FALSE(rects.at(i).intersects(view.chart()->plotArea()))
                << look.objectName.toStdString() << i;
            for (qsizetype j = 0; j < i; ++j) {
                EXPECT_FALSE(rects.at(i).intersects(rects.at(j))) << i << " overlaps " << j;
            }
        }
    }
}

TEST_F(PieChartViewTest, HeadingAndNameLineAreTheFirstTwoTitleLines) {
    PieChartView view(PieChartView::incomeLook(), regional);
    view.setHeading("Income Remaining");
    view.setNameLine("For: Ann and <Bob>");
    EXPECT_EQ(view.titleLines(), (QStringList{"Income Remaining", "For: Ann and <Bob>", ""}));
    // The chart's rich-text title keeps a name with markup characters as typed.
    EXPECT_TRUE(view.chart()->title().contains("For: Ann and &lt;Bob&gt;"));
}

// Rich text folds runs of spaces: an empty first name with a partner showed
// one space where the name line has two.
TEST_F(PieChartViewTest, TitleKeepsEverySpaceOfTheNameLine) {
    PieChartView view(PieChartView::summaryLook(), regional);
    // The cases are a doubled space, a trailing space, three spaces and a leading space; HTML
    // would collapse or trim each of these.
    for (const QString line : {"For:  and Bob", "For: ", "For: Ann   Lee", " For:"}) {
        view.setNameLine(line);
        QTextDocument shown;
        shown.setHtml(view.chart()->title());
        // Spaces in the rich-text title may be written as non-breaking ones to survive HTML, so
        // they are turned back into plain spaces before the second line is compared.
        const QStringList lines = shown.toPlainText().replace(QChar::Nbsp, ' ').split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.at(1), line);
    }
}

} // namespace

// A screen reader reads each chart from the figures it draws, and again
// whenever the title or the slices change.
TEST_F(PieChartViewTest, ItsWordsFollowTheTitleAndTheSlices) {
    PieChartView summary(PieChartView::summaryLook(), regional);
    EXPECT_EQ(summary.accessibleName(), "Expense Summary");
    EXPECT_EQ(summary.accessibleDescription(), "Expense Summary, For");

    summary.setNameLine("For: Ann and Bob");
    summary.setSlices(
        {{"Children", 13988.4, {}}, {"Transport", 11284.5, {}}, {"All Others", -13520, {}}});
    // Figures are rounded half away from zero to whole units: 13,988.4 gives 13,988 and 11,284.5
    // gives 11,285. The entries follow a full stop and are joined by semicolons.
    EXPECT_EQ(summary.accessibleDescription(), "Expense Summary, For: Ann and Bob. Children "
                                               "13,988; Transport 11,285; All Others -13,520");
    summary.setSlices({});
    EXPECT_EQ(summary.accessibleDescription(), "Expense Summary, For: Ann and Bob");

    // Another view's heading, in another locale's numbers.
    const RegionalSettings german = RegionalSettings::fromName("de_DE");
    PieChartView income(PieChartView::incomeLook(), german);
    income.setHeading(PieSlices::incomeHeading(PieSlices::IncomeView::Remaining));
    // Slices set through pie() rather than through the view still update the description, here
    // with de_DE dot grouping.
    income.pie()->setSlices({{"Remaining", 1234567, {}}});
    EXPECT_EQ(income.accessibleName(), "Income Remaining");
    EXPECT_EQ(income.accessibleDescription(), "Income Remaining, For. Remaining 1.234.567");
}
