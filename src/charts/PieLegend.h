#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QString>

class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// The pies' legend: one colour mark and text per slice, every slice listed.
// Drawn on the chart itself, in as many columns (right of the pie) or rows
// (below it) as the entries need, and the chart's margins make room for it.
class PieLegend {
public:
    enum class Side { Right, Bottom };

    struct Entry {
        QString text;
        QColor colour;
    };

    // size: the chart's fixed size, which it may not have taken on yet.
    PieLegend(QChart* chart, QSizeF size, Side side, const QFont& font,
              const QMargins& baseMargins);
    ~PieLegend();
    PieLegend(const PieLegend&) = delete;
    PieLegend& operator=(const PieLegend&) = delete;

    void setEntries(const QList<Entry>& entries);
    const QList<Entry>& entries() const { return m_entries; }
    // Each entry's mark and text together, in the chart's coordinates.
    QList<QRectF> entryRects() const;

private:
    void clearItems();
    qreal pitch() const;
    qreal entryWidth(qsizetype i) const;
    void place(qsizetype i, QPointF at, qreal rowHeight);
    // Both lay the entries out and return how much room they take from the pie.
    qreal layOutRight();
    qreal layOutBottom();

    QChart* m_chart;
    QRectF m_area;
    Side m_side;
    QFont m_font;
    QMargins m_baseMargins;
    QList<Entry> m_entries;
    QList<QGraphicsRectItem*> m_marks;
    QList<QGraphicsSimpleTextItem*> m_texts;
};
