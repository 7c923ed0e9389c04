#pragma once

#include "reports/ReportChart.h"
#include "reports/ReportFont.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// One thing put on a page, in centimetres from the paper's top-left corner.
struct ReportItem {
    enum class Kind { Text, Box, Picture, Chart, Shade };

    Kind kind = Kind::Text;
    int page = 0;
    QPointF at;        // Text: left end of the baseline
    QRectF rect;       // Box, Picture, Chart, Shade
    QString text;      // Text
    ReportFont font;   // Text
    QImage image;      // Picture
    ReportChart chart; // Chart
    QColor colour;     // Shade
};

// A finished report: every page's items in the order they were put down.
struct RecordedReport {
    QSizeF pageSize; // centimetres
    int dotsPerInch = 0;
    QList<QList<ReportItem>> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
};
