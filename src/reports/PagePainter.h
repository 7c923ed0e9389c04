#pragma once

#include "reports/ReportFont.h"

#include <QPointF>
#include <QRectF>

class QColor;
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
    // The paper's corner at the painter's origin, at any resolution (a page
    // on screen at some zoom); fonts follow, whatever the device's own.
    PagePainter(QPainter& painter, double dotsPerInch);

    void text(const QPointF& baselineLeft, const QString& text, const ReportFont& font);
    void box(const QRectF& rect);
    void shade(const QRectF& rect, const QColor& colour);
    void picture(const QRectF& rect, const QImage& image);
    void chart(const QRectF& rect, const ReportChart& chart);
    void item(const ReportItem& item);

private:
    void setUpPen();
    QPointF toDevice(const QPointF& cm) const;
    QRectF toDevice(const QRectF& cm) const;

    QPainter& m_painter;
    double m_scale;   // device pixels per centimetre
    QPointF m_origin; // the paper's corner in the painter's coordinates
    double m_fontScale = 1.0;
    ReportFont m_font;
    bool m_fontSet = false;
};
