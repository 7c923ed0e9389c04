#pragma once

#include "reports/RecordedReport.h"
#include "support/QStringPrinting.h"

#include <QList>
#include <QStringList>

// Reading a recorded report the way a reader reads the page: lines of text
// from the top, each line's texts from the left.
namespace ReportReader {

// The line every report ends with.
inline const QString kEndOfReport = QStringLiteral("End of Report");

constexpr double kLine10 = 10 * 1.2 * 2.54 / 72; // 0.4233 cm
constexpr double kLine12 = 12 * 1.2 * 2.54 / 72; // 0.508 cm

struct Line {
    double baseline = 0;
    QList<ReportItem> items; // left to right

    QStringList texts() const;
    const ReportItem* find(const QString& text) const;
};

QList<Line> lines(const RecordedReport& report, int page);
// All texts of a page, line by line, each line's texts joined by " | ".
QStringList lineTexts(const RecordedReport& report, int page);
QList<ReportItem> items(const RecordedReport& report, int page, ReportItem::Kind kind);
// The boxes whose bottom edge is at `bottom`.
QList<QRectF> boxesEndingAt(const RecordedReport& report, int page, double bottom);
// Every text of the report, in order, page by page.
QStringList allTexts(const RecordedReport& report);

} // namespace ReportReader
