#pragma once

#include "wizard/charts/PieSlices.h"

#include <QChartView>
#include <QStringList>

class QPieSeries;
class RegionalSettings;

// A pie chart with the house look: three title lines in Arial 11 px, a pale
// vertical gradient, a single border and a legend listing every slice with
// its value. The two charts differ only in the settings below.
class PieChartView : public QChartView {
    Q_OBJECT
public:
    struct Look {
        QString objectName;
        QSize size;
        QColor gradientTop;
        Qt::Alignment legendAlignment;
        QString heading;
    };

    PieChartView(const Look& look, const RegionalSettings& regional, QWidget* parent = nullptr);

    static Look incomeLook();
    static Look summaryLook();

    // Empties the pie and adds the slices in the order given.
    void setSlices(const QList<PieSlices::Slice>& slices);
    const QList<PieSlices::Slice>& slices() const { return m_slices; }

    void setHeading(const QString& heading);
    void setNameLine(const QString& nameLine);
    // The three title lines: heading, name line, and an empty third line.
    QStringList titleLines() const;
    QStringList legendTexts() const;

private:
    void updateTitle();

    const RegionalSettings& m_regional;
    QPieSeries* m_series;
    QList<PieSlices::Slice> m_slices;
    QString m_heading;
    QString m_nameLine;
};
