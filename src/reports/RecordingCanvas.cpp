/*
 * Records each laid-out item into a RecordedReport instead of drawing it, grouped by page in the
 * order the canvas puts them down. beginPage grows the page list, and add appends a blank item to
 * the last page and stamps it with its kind and page number; each put method then fills only the
 * fields its kind uses.
 */
#include "reports/RecordingCanvas.h"

RecordingCanvas::RecordingCanvas(QSizeF pageSize, int dotsPerInch)
    : ReportCanvas(pageSize, dotsPerInch) {
    m_report.pageSize = pageSize;
    m_report.dotsPerInch = dotsPerInch;
}

void RecordingCanvas::beginPage(int page) {
    // Pads the list up to `page` entries: beginPage(1) on an empty report adds one list, and
    // beginPage(3) after one page adds two.
    while (m_report.pages.size() < page) {
        m_report.pages.append(QList<ReportItem>());
    }
}

ReportItem& RecordingCanvas::add(ReportItem::Kind kind) {
    // Items always go on the last page list, so beginPage must have made one before any put call.
    QList<ReportItem>& items = m_report.pages.last();
    items.append(ReportItem());
    // The reference is only good until the next append, so each put method fills the item before
    // it adds another.
    ReportItem& item = items.last();
    item.kind = kind;
    item.page = pageNumber();
    return item;
}

void RecordingCanvas::putText(const QPointF& baselineLeft, const QString& text,
                              const ReportFont& font) {
    ReportItem& item = add(ReportItem::Kind::Text);
    item.at = baselineLeft;
    item.text = text;
    item.font = font;
}

void RecordingCanvas::putBox(const QRectF& rect) {
    add(ReportItem::Kind::Box).rect = rect;
}

void RecordingCanvas::putShade(const QRectF& rect, const QColor& colour) {
    ReportItem& item = add(ReportItem::Kind::Shade);
    item.rect = rect;
    item.colour = colour;
}

void RecordingCanvas::putPicture(const QRectF& rect, const QImage& image) {
    ReportItem& item = add(ReportItem::Kind::Picture);
    item.rect = rect;
    item.image = image;
}

void RecordingCanvas::putChart(const QRectF& rect, const ReportChart& chart) {
    ReportItem& item = add(ReportItem::Kind::Chart);
    item.rect = rect;
    item.chart = chart;
}
