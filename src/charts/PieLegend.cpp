#include "charts/PieLegend.h"

#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMarkSize = 7;
constexpr qreal kMarkGap = 4;   // between the mark and its text
constexpr qreal kEntryGap = 10; // between entries side by side
constexpr qreal kEdgeGap = 4;   // between the legend and the chart's edge
// Right of a legend beside the pie: the frame and the text's last pixels, which
// a hinted font can draw past its measured width, stay clear of each other.
constexpr qreal kRightGap = 10;

} // namespace

PieLegend::PieLegend(QChart* chart, QSizeF size, Side side, const QFont& font,
                     const QMargins& baseMargins)
    : m_chart(chart), m_area(QPointF(0, 0), size), m_side(side), m_font(font),
      m_baseMargins(baseMargins) {
    m_chart->legend()->hide();
    m_chart->setMargins(m_baseMargins);
}

PieLegend::~PieLegend() {
    clearItems();
}

void PieLegend::setEntries(const QList<Entry>& entries) {
    m_entries = entries;
    // Items are kept from one refill to the next; only the difference in
    // number is made or removed.
    while (m_texts.size() > m_entries.size()) {
        delete m_marks.takeLast();
        delete m_texts.takeLast();
    }
    while (m_texts.size() < m_entries.size()) {
        auto* mark = new QGraphicsRectItem(0, 0, kMarkSize, kMarkSize, m_chart);
        mark->setPen(QPen(Qt::black, 0));
        mark->setZValue(10);
        auto* text = new QGraphicsSimpleTextItem(m_chart);
        text->setFont(m_font);
        text->setBrush(Qt::black);
        text->setZValue(10);
        m_marks.append(mark);
        m_texts.append(text);
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        m_marks.at(i)->setBrush(m_entries.at(i).colour);
        m_texts.at(i)->setText(m_entries.at(i).text);
    }
    QMargins margins = m_baseMargins;
    if (m_side == Side::Right) {
        margins.setRight(margins.right() + static_cast<int>(std::ceil(layOutRight())));
        // The title is centred between the margins: a left margin as wide as
        // the right one keeps it, and the pie, in the middle of the chart, as
        // long as the pie keeps a square of the chart's height.
        const int room =
            static_cast<int>(m_area.width()) - margins.right() - static_cast<int>(m_area.height());
        margins.setLeft(std::clamp(room, m_baseMargins.left(), margins.right()));
    } else {
        margins.setBottom(margins.bottom() + static_cast<int>(std::ceil(layOutBottom())));
    }
    if (margins != m_chart->margins()) {
        m_chart->setMargins(margins);
    }
}

QList<QRectF> PieLegend::entryRects() const {
    QList<QRectF> rects;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        rects.append(m_marks.at(i)
                         ->mapRectToParent(m_marks.at(i)->boundingRect())
                         .united(m_texts.at(i)->mapRectToParent(m_texts.at(i)->boundingRect())));
    }
    return rects;
}

void PieLegend::clearItems() {
    qDeleteAll(m_marks);
    qDeleteAll(m_texts);
    m_marks.clear();
    m_texts.clear();
}

qreal PieLegend::pitch() const {
    qreal height = kMarkSize;
    for (const QGraphicsSimpleTextItem* text : m_texts) {
        height = std::max(height, text->boundingRect().height());
    }
    return height;
}

qreal PieLegend::entryWidth(qsizetype i) const {
    return kMarkSize + kMarkGap + m_texts.at(i)->boundingRect().width();
}

void PieLegend::place(qsizetype i, QPointF at, qreal rowHeight) {
    m_marks.at(i)->setPos(at.x(), at.y() + (rowHeight - kMarkSize) / 2);
    m_texts.at(i)->setPos(at.x() + kMarkSize + kMarkGap, at.y());
}

qreal PieLegend::layOutRight() {
    if (m_texts.isEmpty()) {
        return 0;
    }
    // Columns of as many entries as the height holds, ending at the right edge.
    const qreal row = pitch();
    const qsizetype perColumn =
        std::max<qsizetype>(1, static_cast<qsizetype>((m_area.height() - 2 * kEdgeGap) / row));
    const qsizetype columns = (m_texts.size() + perColumn - 1) / perColumn;
    const qsizetype rows = std::min(perColumn, m_texts.size());

    QList<qreal> widths(columns, 0);
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        widths[i / perColumn] = std::max(widths[i / perColumn], entryWidth(i));
    }
    qreal total = kRightGap;
    for (qreal width : widths) {
        total += width + kEntryGap;
    }
    const qreal top = m_area.top() + (m_area.height() - static_cast<qreal>(rows) * row) / 2;
    qreal left = m_area.right() - total + kEntryGap;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        if (i > 0 && i % perColumn == 0) {
            left += widths.at(i / perColumn - 1) + kEntryGap;
        }
        place(i, QPointF(left, top + static_cast<qreal>(i % perColumn) * row), row);
    }
    return total;
}

qreal PieLegend::layOutBottom() {
    if (m_texts.isEmpty()) {
        return 0;
    }
    // Lines of entries side by side, each line centred, ending at the bottom edge.
    const qreal row = pitch();
    const qreal room = m_area.width() - 2 * kEdgeGap;
    QList<qsizetype> lineStarts{0};
    QList<qreal> lineWidths{0};
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const bool first = lineStarts.last() == i;
        if (!first && lineWidths.last() + kEntryGap + entryWidth(i) > room) {
            lineStarts.append(i);
            lineWidths.append(0);
        }
        lineWidths.last() += (lineStarts.last() == i ? 0 : kEntryGap) + entryWidth(i);
    }
    const qreal height = static_cast<qreal>(lineStarts.size()) * row + kEdgeGap;
    qreal top = m_area.bottom() - height;
    for (qsizetype line = 0; line < lineStarts.size(); ++line) {
        const qsizetype end =
            line + 1 < lineStarts.size() ? lineStarts.at(line + 1) : m_texts.size();
        qreal left = m_area.left() + (m_area.width() - lineWidths.at(line)) / 2;
        for (qsizetype i = lineStarts.at(line); i < end; ++i) {
            place(i, QPointF(left, top), row);
            left += entryWidth(i) + kEntryGap;
        }
        top += row;
    }
    return height;
}
