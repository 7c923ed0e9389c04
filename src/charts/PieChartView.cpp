#include "charts/PieChartView.h"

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
}
