#include "charts/PieChartView.h"

#include "ui/FocusMark.h"

PieChartView::PieChartView(const Look& look, const RegionalSettings& regional, QWidget* parent)
    : QChartView(new PieChart(look, regional), parent), m_pie(static_cast<PieChart*>(chart())) {
    setObjectName(look.objectName);
    setFixedSize(look.size);
    // The chart draws its own single border: a frame round the view would
    // take the chart's outer pixels away.
    setFrameStyle(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A screen reader reads the chart from the figures it draws.
    const auto describe = [this] {
        setAccessibleName(m_pie->titleLines().value(0));
        setAccessibleDescription(m_pie->words());
    };
    connect(m_pie, &PieChart::wordsChanged, this, describe);
    describe();
    // Tab stops here so a reader says the figures; the frame shows it, inside the chart's border.
    markKeyboardFocus(this, 2);
}
