#include "charts/PieChart.h"

#include "charts/ChartWords.h"
#include "charts/PieLegend.h"
#include "common/RegionalSettings.h"
#include "ui/HouseStyle.h"

#include <QGraphicsLayout>
#include <QLinearGradient>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Colours for slices that bring none of their own, in the order they are used.
const std::array<QColor, 12> kAutoColours{
    QColor(255, 0, 0),   QColor(0, 128, 0),   QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),   QColor(128, 128, 0),
    QColor(0, 0, 128),   QColor(128, 0, 128), QColor(255, 128, 0), QColor(128, 128, 128)};

QString htmlLine(const QString& text) {
    if (text.isEmpty()) {
        return QStringLiteral("&nbsp;");
    }
    // Rich text folds a run of spaces into one and drops them at the ends;
    // each space after another, and one at either end, is kept as &nbsp;.
    const QString escaped = text.toHtmlEscaped();
    QString html;
    html.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const bool keep = escaped[i] == QLatin1Char(' ') &&
                          (i == 0 || i == escaped.size() - 1 || escaped[i - 1] == QLatin1Char(' '));
        html += keep ? QStringLiteral("&nbsp;") : QString(escaped[i]);
    }
    return html;
}

} // namespace

PieChart::PieChart(const Look& look, const RegionalSettings& regional, QGraphicsItem* parent)
    : QChart(parent), m_look(look), m_regional(regional), m_series(new QPieSeries),
      m_heading(look.heading), m_nameLine(tr("For:")) {
    layout()->setContentsMargins(0, 0, 0, 0);
    setBackgroundRoundness(0);
    setBackgroundPen(QPen(Qt::black, 1));
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, look.gradientTop);
    gradient.setColorAt(1, Qt::white);
    setBackgroundBrush(gradient);
    setTitleFont(HouseStyle::arial(11));
    setTitleBrush(Qt::black);
    setAnimationOptions(QChart::NoAnimation);

    m_legend = std::make_unique<PieLegend>(this, QSizeF(look.size), look.legendSide,
                                           HouseStyle::arial(11), QMargins(2, 2, 2, 2));

    m_series->setPieStartAngle(0);
    m_series->setPieEndAngle(360);
    m_series->setPieSize(0.9);
    addSeries(m_series);
    updateTitle();
}

PieChart::Look PieChart::incomeLook() {
    // Until the first recalculation names the view, the heading is the design's own.
    return Look{QStringLiteral("incomechart"), QSize(259, 145), QColor(255, 255, 210),
                PieLegend::Side::Bottom, tr("Income vs Expenses")};
}

PieChart::Look PieChart::summaryLook() {
    return Look{QStringLiteral("summarychart"), QSize(609, 146), QColor(255, 255, 204),
                PieLegend::Side::Right, tr("Expense Summary")};
}

PieChart::~PieChart() = default;

void PieChart::setSlices(const QList<PieSlices::Slice>& slices) {
    m_slices = slices;
    // The slices already drawn are refilled rather than replaced: a new figure
    // then costs no new drawing items, which a selection in a grid would feel.
    const QList<QPieSlice*> existing = m_series->slices();
    for (qsizetype i = slices.size(); i < existing.size(); ++i) {
        m_series->remove(existing.at(i));
    }
    QList<QPieSlice*> added;
    for (qsizetype i = existing.size(); i < slices.size(); ++i) {
        auto* slice = new QPieSlice;
        slice->setBorderWidth(1);
        slice->setLabelVisible(false);
        added.append(slice);
    }
    if (!added.isEmpty()) {
        m_series->append(added);
    }

    const QList<QPieSlice*> drawn = m_series->slices();
    // A slice that fills the whole pie would show its edge as a line from the
    // centre; its border takes its own colour instead.
    const auto wholePie = std::count_if(slices.cbegin(), slices.cend(), [](const auto& s) {
                              return std::isfinite(s.value) && s.value != 0.0;
                          }) == 1;
    QList<PieLegend::Entry> entries;
    entries.reserve(slices.size());
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const PieSlices::Slice& s = slices.at(i);
        const QString text = PieSlices::legendText(s, m_regional);
        const QColor colour =
            s.colour.isValid() ? s.colour
                               : kAutoColours.at(static_cast<std::size_t>(i) % kAutoColours.size());
        // A pie shares out magnitudes; what cannot be drawn takes no room.
        drawn.at(i)->setValue(std::isfinite(s.value) ? std::abs(s.value) : 0.0);
        drawn.at(i)->setLabel(text);
        drawn.at(i)->setColor(colour);
        drawn.at(i)->setBorderColor(wholePie ? colour : QColor(Qt::black));
        entries.append({text, colour});
    }
    m_legend->setEntries(entries);
    emit wordsChanged();
}

void PieChart::setHeading(const QString& heading) {
    if (heading != m_heading) {
        m_heading = heading;
        updateTitle();
    }
}

void PieChart::setNameLine(const QString& nameLine) {
    if (nameLine != m_nameLine) {
        m_nameLine = nameLine;
        updateTitle();
    }
}

QStringList PieChart::titleLines() const {
    return {m_heading, m_nameLine, QString()};
}

QStringList PieChart::legendTexts() const {
    QStringList texts;
    for (const PieLegend::Entry& entry : m_legend->entries()) {
        texts.append(entry.text);
    }
    return texts;
}

QString PieChart::words() const {
    return ChartWords::pie(titleLines(), m_slices, m_regional);
}

QList<QRectF> PieChart::legendRects() const {
    return m_legend->entryRects();
}

void PieChart::updateTitle() {
    // The title is rich text: each line escaped and centred, the empty ones kept open.
    setTitle(QStringLiteral("<center>") + htmlLine(m_heading) + QStringLiteral("<br>") +
             htmlLine(m_nameLine) + QStringLiteral("<br>&nbsp;</center>"));
    emit wordsChanged();
}
