#pragma once

#include "charts/PieLegend.h"
#include "charts/PieSlices.h"

#include <QChart>
#include <QStringList>
#include <memory>

class QPieSeries;
class RegionalSettings;

// A pie chart with the house look: three title lines in Arial 11 px, a pale
// vertical gradient, a single border and a legend listing every slice with
// its value. The two charts differ only in the settings below. A view shows
// it at the look's size; a report prints it without one.
class PieChart : public QChart {
    Q_OBJECT
public:
    struct Look {
        QString objectName;
        QSize size;
        QColor gradientTop;
        PieLegend::Side legendSide;
        QString heading;
    };

    // `regional` formats the legend's values and must outlive the chart.
    PieChart(const Look& look, const RegionalSettings& regional, QGraphicsItem* parent = nullptr);
    ~PieChart() override;

    static Look incomeLook();
    static Look summaryLook();

    const Look& look() const { return m_look; }
    // Where each legend entry is drawn, in the chart's coordinates.
    QList<QRectF> legendRects() const;

    // Empties the pie and adds the slices in the order given.
    void setSlices(const QList<PieSlices::Slice>& slices);
    const QList<PieSlices::Slice>& slices() const { return m_slices; }

    void setHeading(const QString& heading);
    void setNameLine(const QString& nameLine);
    // The three title lines: heading, name line, and an empty third line.
    QStringList titleLines() const;
    QStringList legendTexts() const;
    // The title and every slice with its value, in words.
    QString words() const;

signals:
    // The title or the slices have changed.
    void wordsChanged();

private:
    void updateTitle();

    const Look m_look;
    const RegionalSettings& m_regional;
    QPieSeries* m_series;
    std::unique_ptr<PieLegend> m_legend;
    QList<PieSlices::Slice> m_slices;
    QString m_heading;
    QString m_nameLine;
};
