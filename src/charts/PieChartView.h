/*
 * Wraps a PieChart in a QChartView and forwards the chart's look, slices, heading, name line,
 * title lines and legend queries straight to it. Callers can drive the view as they would the
 * chart.
 */
#pragma once

#include "charts/PieChart.h"

#include <QChartView>

// A view of a pie chart at the look's size, named by the look.
class PieChartView : public QChartView {
    Q_OBJECT
public:
    using Look = PieChart::Look;

    // The chart keeps a reference to `regional`, so it must outlive the view.
    PieChartView(const Look& look, const RegionalSettings& regional, QWidget* parent = nullptr);

    static Look incomeLook() { return PieChart::incomeLook(); }
    static Look summaryLook() { return PieChart::summaryLook(); }

    PieChart* pie() const { return m_pie; }
    const Look& look() const { return m_pie->look(); }
    QList<QRectF> legendRects() const { return m_pie->legendRects(); }
    void setSlices(const QList<PieSlices::Slice>& slices) { m_pie->setSlices(slices); }
    const QList<PieSlices::Slice>& slices() const { return m_pie->slices(); }
    void setHeading(const QString& heading) { m_pie->setHeading(heading); }
    void setNameLine(const QString& nameLine) { m_pie->setNameLine(nameLine); }
    QStringList titleLines() const { return m_pie->titleLines(); }
    QStringList legendTexts() const { return m_pie->legendTexts(); }

private:
    // This is the chart the constructor handed to QChartView, which owns it; the pointer lives as
    // long as the view does.
    PieChart* m_pie;
};
