/*
 * Groups a recorded page's text items into lines that share a baseline, then orders the lines top
 * to bottom and each line's items left to right; the other functions filter or flatten that
 * result. Pages are numbered from 1 and read with pages.at(page - 1), so page 0 is out of range.
 */
#include "support/ReportReader.h"

#include <algorithm>
#include <cmath>

namespace ReportReader {

namespace {
// Two coordinates closer than this count as equal, which absorbs floating-point rounding in
// baselines and box edges.
constexpr double kSame = 1e-6;
}

QStringList Line::texts() const {
    QStringList out;
    for (const ReportItem& item : items) {
        out << item.text;
    }
    return out;
}

const ReportItem* Line::find(const QString& text) const {
    for (const ReportItem& item : items) {
        if (item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

QList<Line> lines(const RecordedReport& report, int page) {
    QList<Line> out;
    for (const ReportItem& item : report.pages.at(page - 1)) {
        if (item.kind != ReportItem::Kind::Text) {
            continue;
        }
        auto at = std::find_if(out.begin(), out.end(), [&](const Line& line) {
            return std::abs(line.baseline - item.at.y()) < kSame;
        });
        if (at == out.end()) {
            out.append(Line{item.at.y(), {}});
            at = out.end() - 1;
        }
        at->items.append(item);
    }
    // std::sort is not stable, so two items at the same x may come out in either order.
    std::sort(out.begin(), out.end(),
              [](const Line& a, const Line& b) { return a.baseline < b.baseline; });
    for (Line& line : out) {
        std::sort(line.items.begin(), line.items.end(),
                  [](const ReportItem& a, const ReportItem& b) { return a.at.x() < b.at.x(); });
    }
    return out;
}

QStringList lineTexts(const RecordedReport& report, int page) {
    QStringList out;
    for (const Line& line : lines(report, page)) {
        out << line.texts().join(QStringLiteral(" | "));
    }
    return out;
}

QList<ReportItem> items(const RecordedReport& report, int page, ReportItem::Kind kind) {
    QList<ReportItem> out;
    for (const ReportItem& item : report.pages.at(page - 1)) {
        if (item.kind == kind) {
            out.append(item);
        }
    }
    return out;
}

QList<QRectF> boxesEndingAt(const RecordedReport& report, int page, double bottom) {
    QList<QRectF> out;
    for (const ReportItem& item : items(report, page, ReportItem::Kind::Box)) {
        if (std::abs(item.rect.bottom() - bottom) < kSame) {
            out.append(item.rect);
        }
    }
    return out;
}

// The texts are flattened one per entry, not joined per line as lineTexts() does.
QStringList allTexts(const RecordedReport& report) {
    QStringList out;
    for (int page = 1; page <= report.pageCount(); ++page) {
        for (const Line& line : lines(report, page)) {
            out << line.texts();
        }
    }
    return out;
}

} // namespace ReportReader
