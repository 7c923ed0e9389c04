/*
 * Draws up to three balance lines across payment points, taken either from a Schedule or from a
 * lender's event list. Both entry points reduce their input to Plotted records, each holding a
 * name, a shown flag and a value vector. They pass these to plot along with a function that names
 * point k. plot clears the series and sets both axes from the shown values. It then names a few
 * dates along the bottom, loads thinned points into the series and rebuilds the screen-reader
 * words. The three series are created once in the constructor and are paired with the Plotted
 * records by position.
 */
#include "charts/LoanProjectionChart.h"

#include "charts/ChartFonts.h"
#include "charts/ChartPoints.h"
#include "charts/ChartWords.h"
#include "common/RegionalSettings.h"
#include "loan/Schedule.h"
#include "loan/lender/LenderResult.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Dates named along the bottom axis, besides the first.
constexpr int kDateTicks = 4;

// One colour for each series, indexed by the series' position.
const QColor kSeriesColours[] = {QColor(255, 0, 0), QColor(0, 0, 160), QColor(0, 128, 0)};

} // namespace

LoanProjectionChart::LoanProjectionChart(QGraphicsItem* parent) : QChart(parent) {
    setTitle(tr("Loan Repayment Projections"));
    setTitleFont(chartFont(8, true));
    setTitleBrush(Qt::black);
    setBackgroundRoundness(0);
    setMargins(QMargins(4, 0, 8, 0));
    layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(255, 255, 221));
    gradient.setColorAt(1, Qt::white);
    setBackgroundBrush(gradient);
    setBackgroundPen(QPen(Qt::black, 1));
    setPlotAreaBackgroundVisible(false);
    legend()->setAlignment(Qt::AlignBottom);
    legend()->setFont(chartFont(7, false));
    setAnimationOptions(QChart::NoAnimation);
    m_words = title();

    // Points are payments; the bottom axis names a few of them by their date.
    m_axisX = new QCategoryAxis(this);
    // Labels sit on their points rather than between them, so each date marks its own payment.
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisY = new QValueAxis(this);
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{m_axisX, m_axisY}) {
        axis->setLabelsFont(chartFont(7, false));
        addAxis(axis, axis == m_axisX ? Qt::AlignBottom : Qt::AlignLeft);
    }
    const QStringList titles{tr("Standard Loan"), tr("Offset Loan"), tr("Offset Savings Balance")};
    // The series are created only here; plot refills them and pairs them with Plotted entries by
    // index.
    for (int i = 0; i < 3; ++i) {
        auto* series = new QLineSeries(this);
        series->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        series->setName(titles.at(i));
        series->setPen(QPen(kSeriesColours[i], 2));
        series->setPointsVisible(false);
        addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series.append(series);
    }
}

void LoanProjectionChart::setSchedule(const Schedule& schedule) {
    QList<Plotted> plotted;
    for (const Schedule::Series& source : schedule.series()) {
        // These pointers reach into the schedule during this call only; plot keeps neither them
        // nor the vectors afterwards.
        plotted.append({source.title, source.shown, &source.values});
    }
    plot(
        plotted, [&schedule](int point) { return schedule.pointLabel(point); },
        schedule.regional());
}

void LoanProjectionChart::setLenderSchedule(const LenderResult& result, QDate settlement,
                                            std::int64_t loanAmount, std::int64_t openingOffset,
                                            const RegionalSettings& regional) {
    // One point for each day with events, as its last event leaves the balances.
    std::vector<float> loan{float(double(loanAmount) / 100)};
    std::vector<float> offset{float(double(openingOffset) / 100)};
    QList<QDate> dates{settlement};
    bool anyOffset = openingOffset > 0;
    for (const LenderEvent& e : result.events) {
        // A new point starts only when the date differs from the last one kept, so events of the
        // same date must be adjacent in order to share a point.
        if (e.date != dates.last()) {
            dates.append(e.date);
            loan.push_back(0);
            offset.push_back(0);
        }
        loan.back() = float(double(e.balance) / 100);
        offset.back() = float(double(e.offset) / 100);
        // The offset line is shown when the opening offset or any event's offset is above zero.
        anyOffset = anyOffset || e.offset > 0;
    }
    // The empty middle entry keeps the offset balance in the third series, with that series'
    // colour; the middle series stays hidden and keeps its old name.
    plot(
        {{QCoreApplication::translate("LoanProjectionChart", "Loan Balance"), true, &loan},
         {QString(), false, nullptr},
         {QCoreApplication::translate("LoanProjectionChart", "Offset Balance"), anyOffset,
          &offset}},
        [&dates, &regional](int point) { return regional.shortDate(dates.value(point)); },
        regional);
}

void LoanProjectionChart::plot(const QList<Plotted>& plotted,
                               const std::function<QString(int)>& label,
                               const RegionalSettings& regional) {
    // The axes are set before the points go in, so each series is laid out once.
    double low = 0;
    double high = 0;
    std::size_t points = 0;
    // Only shown, non-empty series decide the range and the point count; because low and high
    // start at 0, zero is always on the axis.
    for (const Plotted& source : plotted) {
        if (source.shown && source.values != nullptr && !source.values->empty()) {
            const auto [lo, hi] = std::minmax_element(source.values->begin(), source.values->end());
            low = std::min(low, double(*lo));
            high = std::max(high, double(*hi));
            points = std::max(points, source.values->size());
        }
    }
    for (QLineSeries* series : m_series) {
        series->clear();
    }
    // A balance that ends a few cents below zero does not pull the axis down a whole step.
    if (low > -0.005 * high) {
        low = 0;
    }
    // Setting last to at least 1 keeps the x range open even for zero or one point.
    const int last = std::max(1, static_cast<int>(points) - 1);
    for (const QString& text : m_axisX->categoriesLabels()) {
        m_axisX->remove(text);
    }
    m_axisX->setRange(0, last);
    for (int tick = 0, previous = -1; tick <= kDateTicks; ++tick) {
        // The ticks fall at quarters of last: with 241 points, dates appear at 0, 60, 120, 180 and
        // 240; when rounding repeats a point on a short run, the repeat is skipped.
        const int point = static_cast<int>(std::lround(double(last) * tick / kDateTicks));
        // With a single point, last is raised to 1, and this bound drops the tick at point 1.
        if (point != previous && point < static_cast<int>(std::max<std::size_t>(points, 1))) {
            m_axisX->append(label(point), point);
            previous = point;
        }
    }
    // The last date is centred on the plot's right edge: leave room for its half.
    const int halfLabel = QFontMetrics(m_axisX->labelsFont()).horizontalAdvance(label(last)) / 2;
    // The right margin is at least 8 and grows with the label, so a label 60 pixels wide gives a
    // margin of 32.
    setMargins(QMargins(4, 0, std::max(8, halfLabel + 2), 0));
    // A flat range at zero becomes 0 to 1, so the axis still has a span.
    m_axisY->setRange(low, high > low ? high : low + 1);
    m_axisY->applyNiceNumbers();
    QList<ChartWords::Line> shown;
    // Only pairs that have both a series and an entry are set; a series without an entry stays
    // cleared, with its visibility unchanged.
    for (int i = 0; i < m_series.size() && i < plotted.size(); ++i) {
        const Plotted& source = plotted.at(i);
        const bool visible = source.shown && source.values != nullptr;
        m_series.at(i)->setVisible(visible);
        // An empty name keeps the series' earlier name, as happens with the lender's middle entry.
        if (!source.name.isEmpty()) {
            m_series.at(i)->setName(source.name);
        }
        if (visible) {
            // Long runs are thinned to ChartPoints' default maximum for drawing, while the words
            // are built from the full values.
            m_series.at(i)->replace(ChartPoints::fromValues(*source.values));
            shown.append({m_series.at(i)->name(), source.values});
        }
    }
    m_words = ChartWords::lines(title(), shown, label, regional);
    emit wordsChanged();
}
