/*
 * Checks the Summary panel on its own: the seven total labels with their captions, colours, fonts
 * and places, the long-term and savings lines that start hidden, and the texts filled in from
 * summaryLabels. The fixture shows the panel before every test so that visibility is real. It
 * finds labels by object name, and takes as a label's caption the label on the same y whose right
 * edge lies nearest to its left.
 */
#include "wizard/summary/SummaryPanel.h"

#include "budget/Recalculation.h"
#include "charts/PieChartView.h"
#include "common/RegionalSettings.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class SummaryPanelTest : public ::testing::Test {
protected:
    void SetUp() override { panel.show(); }

    QLabel* label(const char* name) const {
        QLabel* found = panel.findChild<QLabel*>(name);
        // A non-fatal check, because gtest's fatal assertions only work in functions returning
        // void; callers that go on to use the pointer assert on it themselves.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The caption standing left of a value label.
    QString captionOf(const char* name) const {
        const QLabel* value = label(name);
        QString nearest;
        int distance = 1 << 30;
        for (const QLabel* other : panel.findChildren<QLabel*>()) {
            // This is the gap from the other label's right edge to the value's left edge, and only
            // a positive gap counts. With the value at x 200, a caption ending at 190 (gap 10)
            // beats one ending at 150 (gap 50). If no label qualifies, the caption is empty.
            const int dx = value->x() - other->geometry().right();
            if (other != value && other->y() == value->y() && dx > 0 && dx < distance) {
                distance = dx;
                nearest = other->text();
            }
        }
        return nearest;
    }

    // The en_AU settings give the dollar sign and comma grouping that the expected texts below
    // use.
    RegionalSettings regional = RegionalSettings::fromName("en_AU");
    SummaryPanel panel{regional};
};

TEST_F(SummaryPanelTest, SevenValuesBesideTheirCaptionsInTheirColours) {
    const QColor green(0, 128, 0);
    const QColor maroon(128, 0, 0);
    const struct {
        const char* name;
        const char* caption;
        QColor colour;
    } lines[] = {{"lbtotalwages", "Wages per Year:", green},
                 {"lbtotaladditional", "Additional Income per Year:", green},
                 {"lbtotalincome", "Total Income per Year:", green},
                 {"lbtotalregulars", "Regular Expenses per Year:", maroon},
                 {"lbtotallongterm", "Long Term Expenses per Year:", maroon},
                 {"lbtotalsavings", "Savings per Year:", maroon},
                 {"lbtotalexpenses", "Total Expenses per Year:", maroon}};
    // Both lines start hidden, so they are shown first so that all seven can be checked.
    panel.showLongTermLine();
    panel.showSavingsLine();
    for (const auto& line : lines) {
        const QLabel* value = label(line.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(captionOf(line.name), line.caption) << line.name;
        EXPECT_EQ(value->palette().color(QPalette::WindowText), line.colour) << line.name;
        EXPECT_TRUE(value->font().bold()) << line.name;
        EXPECT_TRUE(value->alignment() & Qt::AlignRight) << line.name;
        EXPECT_EQ(value->font().underline(), QString(line.name) == "lbtotalexpenses") << line.name;
    }
    // Income on the left, expenses on the right, each from the top down.
    EXPECT_LT(label("lbtotalwages")->x(), label("lbtotalregulars")->x());
    EXPECT_LT(label("lbtotalregulars")->y(), label("lbtotallongterm")->y());
    EXPECT_LT(label("lbtotalsavings")->y(), label("lbtotalexpenses")->y());
    // All of it under the chart.
    EXPECT_GT(label("lbtotalwages")->y(), panel.chart()->geometry().bottom());
}

TEST_F(SummaryPanelTest, LongTermAndSavingsLinesWaitForTheirPages) {
    for (const char* name : {"lblongterm", "lbtotallongterm", "lbsavings", "lbtotalsavings"}) {
        EXPECT_FALSE(label(name)->isVisible()) << name;
    }
    const int expensesTop = label("lbtotalexpenses")->y();
    panel.showLongTermLine();
    EXPECT_TRUE(label("lblongterm")->isVisible());
    EXPECT_TRUE(label("lbtotallongterm")->isVisible());
    EXPECT_FALSE(label("lbtotalsavings")->isVisible());
    panel.showSavingsLine();
    EXPECT_TRUE(label("lbsavings")->isVisible());
    EXPECT_TRUE(label("lbtotalsavings")->isVisible());
    // Showing the two lines leaves the expenses total where it was.
    EXPECT_EQ(label("lbtotalexpenses")->y(), expensesTop); // nothing jumps
}

TEST_F(SummaryPanelTest, ShowsTheLabelTexts) {
    YearlyTotals totals;
    totals.wages = *Money::fromReal(26000);
    totals.additionalIncome = *Money::fromReal(100);
    totals.regularExpenses = *Money::fromReal(1039.48);
    totals.longTerm = *Money::fromReal(333);
    totals.savings = *Money::fromReal(2600);
    // Totals traced: income is 26,000 + 100 = 26,100, and expenses are 1,039.48 + 333 + 2,600 =
    // 3,972.48.
    panel.showTotals(summaryLabels(totals, regional));
    EXPECT_EQ(label("lbtotalwages")->text(), "$26,000.00");
    EXPECT_EQ(label("lbtotaladditional")->text(), "$100.00");
    EXPECT_EQ(label("lbtotalincome")->text(), "$26,100.00");
    EXPECT_EQ(label("lbtotalregulars")->text(), "$1,039.48");
    EXPECT_EQ(label("lbtotallongterm")->text(), "$333.00");
    EXPECT_EQ(label("lbtotalsavings")->text(), "$2,600.00");
    EXPECT_EQ(label("lbtotalexpenses")->text(), "$3,972.48");
    EXPECT_EQ(panel.chart()->objectName(), "summarychart");
}

} // namespace
