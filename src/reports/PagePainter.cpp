/*
 * Turns centimetre positions measured from the paper's corner into device coordinates: it scales
 * by dots per inch over 2.54 and adds an origin offset. It then draws with a QPainter that the
 * caller has already begun. item() sends each recorded ReportItem to the drawing method of its
 * kind. The font is cached and set on the painter only when it differs from the last one; chart()
 * clears that cache.
 */
#include "reports/PagePainter.h"

#include "reports/RecordedReport.h"
#include "reports/ReportChart.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

PagePainter::PagePainter(QPainter& painter, const QPagedPaintDevice& device)
    : m_painter(painter), m_scale(device.logicalDpiX() / 2.54) {
    // A printer set to the full page puts the origin at the paper's corner;
    // otherwise (a PDF writer, a printer with margins) it sits at the margins.
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (printer == nullptr || !printer->fullPage()) {
        const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
        // The paint rectangle's top-left is the margin in pixels, so negating it puts 0,0 cm at
        // the paper's corner rather than at the margin.
        m_origin = -QPointF(paint.topLeft());
    }
    setUpPen();
}

PagePainter::PagePainter(QPainter& painter, double dotsPerInch)
    : m_painter(painter), m_scale(dotsPerInch / 2.54),
      m_fontScale(dotsPerInch / painter.device()->logicalDpiY()) {
    setUpPen();
}

void PagePainter::setUpPen() {
    QPen pen(Qt::black);
    pen.setWidth(0); // the thinnest line the device draws
    pen.setStyle(Qt::SolidLine);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

QPointF PagePainter::toDevice(const QPointF& cm) const {
    return m_origin + cm * m_scale;
}

QRectF PagePainter::toDevice(const QRectF& cm) const {
    // Mapping only scales and offsets, so converting the two corners maps the whole rectangle.
    return QRectF(toDevice(cm.topLeft()), toDevice(cm.bottomRight()));
}

void PagePainter::text(const QPointF& baselineLeft, const QString& text, const ReportFont& font) {
    // m_fontSet tells the default-constructed m_font apart from a font the painter was really
    // given.
    if (!m_fontSet || !(font == m_font)) {
        QFont scaled = font.toQFont();
        scaled.setPointSizeF(font.points * m_fontScale);
        m_painter.setFont(scaled);
        m_font = font;
        m_fontSet = true;
    }
    m_painter.drawText(toDevice(baselineLeft), text);
}

void PagePainter::box(const QRectF& rect) {
    m_painter.drawRect(toDevice(rect));
}

void PagePainter::shade(const QRectF& rect, const QColor& colour) {
    m_painter.fillRect(toDevice(rect), colour);
}

void PagePainter::picture(const QRectF& rect, const QImage& image) {
    m_painter.drawImage(toDevice(rect), image);
}

void PagePainter::chart(const QRectF& rect, const ReportChart& chart) {
    // save() and restore() keep the report's pen and brush for the items drawn after the chart.
    m_painter.save();
    m_painter.setFont(QFont()); // the report's fonts are not the chart's
    chart.render(m_painter, toDevice(rect));
    m_painter.restore();
    m_fontSet = false; // the chart may leave another font behind
}

void PagePainter::item(const ReportItem& item) {
    switch (item.kind) {
    case ReportItem::Kind::Text:
        text(item.at, item.text, item.font);
        break;
    case ReportItem::Kind::Box:
        box(item.rect);
        break;
    case ReportItem::Kind::Picture:
        picture(item.rect, item.image);
        break;
    case ReportItem::Kind::Chart:
        chart(item.rect, item.chart);
        break;
    case ReportItem::Kind::Shade:
        shade(item.rect, item.colour);
        break;
    }
}
