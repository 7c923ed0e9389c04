#pragma once

#include "reports/ReportFont.h"

#include <QPointF>
#include <QRectF>

class QImage;
class QPainter;
class QPagedPaintDevice;
struct ReportChart;
struct ReportItem;

// Puts report items, given in centimetres from the paper's corner, onto a
// painter's page at their true size.
class PagePainter {
public:
    // The painter is active on `device`.
    PagePainter(QPainter& painter, const QPagedPaintDevice& device);

    void text(const QPointF& baselineLeft, const QString& text, const ReportFont& font);
    void box(const QRectF& rect);
    void picture(const QRectF& rect, const QImage& image);
    void chart(const QRectF& rect, const ReportChart& chart);
    void item(const ReportItem& item);

private:
    QPointF toDevice(const QPointF& cm) const;
    QRectF toDevice(const QRectF& cm) const;

    QPainter& m_painter;
    double m_scale;   // device pixels per centimetre
    QPointF m_origin; // the paper's corner in the painter's coordinates
    ReportFont m_font;
    bool m_fontSet = false;
};
