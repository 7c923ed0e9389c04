/*
 * Draws a stacked bar chart of the differences between interest charges. Each difference is placed
 * in one of two bar sets, so a flagged charge is drawn in red and the others in the house colour.
 * The constructor sets up the fonts, axes and series once. setBars then replaces the values, the
 * category labels and the value range, stores the caller's screen-reader words and emits
 * wordsChanged.
 */
#include "charts/DifferenceChart.h"

#include "charts/ChartFonts.h"
#include "ui/HouseStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QLegend>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Past this many charges the months along the bottom no longer fit.
constexpr int kMostLabels = 60;

} // namespace

DifferenceChart::DifferenceChart(QGraphicsItem* parent) : QChart(parent) {
    setTitle(tr("Difference per Charge"));
    setTitleFont(chartFont(8, true));
    setTitleBrush(Qt::black);
    setBackgroundRoundness(0);
    setMargins(QMargins(4, 0, 8, 0));
    layout()->setContentsMargins(0, 0, 0, 0);
    setBackgroundBrush(Qt::white);
    setBackgroundPen(QPen(Qt::black, 1));
    legend()->setAlignment(Qt::AlignRight);
    legend()->setFont(chartFont(7, false));
    setAnimationOptions(QChart::NoAnimation);
    m_words = title();

    // Each bar's value goes into only one set, and the other set holds 0 at that category, so
    // every stacked bar shows a single colour.
    m_agree = new QBarSet(tr("Within tolerance"), this);
    m_agree->setColor(HouseStyle::kButtonStrip);
    m_agree->setBorderColor(HouseStyle::kButtonStrip);
    m_flagged = new QBarSet(tr("Flagged"), this);
    m_flagged->setColor(QColor(0xC0, 0x20, 0x20));
    m_flagged->setBorderColor(QColor(0xC0, 0x20, 0x20));
    m_series = new QStackedBarSeries(this);
    m_series->setBarWidth(0.8);
    m_series->append({m_agree, m_flagged});
    addSeries(m_series);

    m_axisX = new QBarCategoryAxis(this);
    m_axisY = new QValueAxis(this);
    m_axisY->setLabelFormat(QStringLiteral("%.2f"));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{m_axisX, m_axisY}) {
        axis->setLabelsFont(chartFont(7, false));
        addAxis(axis, axis == m_axisX ? Qt::AlignBottom : Qt::AlignLeft);
        m_series->attachAxis(axis);
    }
    m_axisX->setLabelsAngle(-90);
    m_axisX->setTitleFont(chartFont(7, false));
}

void DifferenceChart::setBars(const QList<Bar>& bars, const QString& words) {
    QList<qreal> agree;
    QList<qreal> flagged;
    QStringList labels;
    double low = 0;
    double high = 0;
    for (const Bar& bar : bars) {
        agree.append(bar.flagged ? 0 : bar.difference);
        flagged.append(bar.flagged ? bar.difference : 0);
        low = std::min(low, bar.difference);
        high = std::max(high, bar.difference);
        // Categories must differ: a second charge of a month is numbered.
        QString label = bar.label;
        // Repeated labels are numbered from 2: "Mar", "Mar", "Mar" become "Mar", "Mar (2)" and
        // "Mar (3)".
        for (int n = 2; labels.contains(label); ++n) {
            label = bar.label + QStringLiteral(" (%1)").arg(n);
        }
        labels.append(label);
    }
    m_agree->remove(0, m_agree->count());
    m_flagged->remove(0, m_flagged->count());
    m_axisX->clear();
    m_axisX->append(labels);
    // Beyond 60 bars the month labels are hidden, and the axis title gives the number of charges
    // and the first and last labels instead.
    const bool allLabels = bars.size() <= kMostLabels;
    m_axisX->setLabelsVisible(allLabels);
    m_axisX->setTitleText(allLabels || bars.isEmpty()
                              ? QString()
                              : tr("%1 charges, %2 to %3")
                                    .arg(bars.size())
                                    .arg(bars.constFirst().label, bars.constLast().label));
    m_axisX->setTitleVisible(!allLabels);
    // A small difference still shows against a scale of a few cents.
    const double reach = std::max({high, -low, 0.05});
    // Each side that has bars gets the same reach: differences of -0.02 and 0.30 give a range of
    // -0.30 to 0.30; all-negative bars give -reach to 0; all-zero bars give 0 to 0.05.
    m_axisY->setRange(low < 0 ? -reach : 0, high > 0 || low == 0 ? reach : 0);
    m_axisY->applyNiceNumbers();
    m_agree->append(agree);
    m_flagged->append(flagged);
    // The words are stored exactly as given; nothing here derives them from the bars.
    m_words = words;
    emit wordsChanged();
}
