/*
 * Implements ReportCanvas's page hooks over a printer or PDF writer. Page 1 begins the painter,
 * each later page calls newPage(), and a fresh PagePainter built per page takes the put* calls;
 * finish() and discard() end the painter. The put* calls need a page begun first, since m_page is
 * empty before beginPage(). paintRecordedReport() replays recorded items with its own painter,
 * keeping only the pages asked for. Every failure there leaves the painter ended before
 * ReportAbandoned is thrown.
 */
#include "reports/PainterCanvas.h"

#include "reports/RecordedReport.h"
#include "reports/ReportAbandoned.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPrinter>

namespace {

QString cannotPaintMessage() {
    return QCoreApplication::translate(
        "PainterCanvas", "The report cannot be printed: the printer or file is not available");
}

// A print job stopped by the user sends nothing to the printer.
void abortPrintJob(QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->abort();
    }
}

} // namespace

PainterCanvas::PainterCanvas(QPagedPaintDevice& device)
    : ReportCanvas(paperSize(device), device.logicalDpiY()), m_device(device) {}

PainterCanvas::~PainterCanvas() {
    // The painter is still active here when an exception stopped a run before finish().
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

QSizeF PainterCanvas::paperSize(const QPagedPaintDevice& device) {
    const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
    // Example: A4's 210 × 297 mm becomes 21 × 29.7 cm.
    return paper.size() / 10.0;
}

void PainterCanvas::beginPage(int page) {
    if (page == 1) {
        if (!m_painter.begin(&m_device)) {
            throw ReportAbandoned{cannotPaintMessage()};
        }
    } else {
        // The old page's painter is dropped first, so a failed newPage() leaves no PagePainter
        // behind.
        m_page.reset();
        if (!m_device.newPage()) {
            throw ReportAbandoned{cannotPaintMessage()};
        }
    }
    m_page.emplace(m_painter, m_device);
}

void PainterCanvas::finish() {
    m_page.reset();
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

void PainterCanvas::discard() {
    // The job is aborted before the painter ends, so that a cancelled printer job sends nothing.
    abortPrintJob(m_device);
    finish();
}

void PainterCanvas::putText(const QPointF& baselineLeft, const QString& text,
                            const ReportFont& font) {
    m_page->text(baselineLeft, text, font);
}

void PainterCanvas::putBox(const QRectF& rect) {
    m_page->box(rect);
}

void PainterCanvas::putShade(const QRectF& rect, const QColor& colour) {
    m_page->shade(rect, colour);
}

void PainterCanvas::putPicture(const QRectF& rect, const QImage& image) {
    m_page->picture(rect, image);
}

void PainterCanvas::putChart(const QRectF& rect, const ReportChart& chart) {
    m_page->chart(rect, chart);
}

QPageRanges pagesAskedFor(const QPrinter& printer) {
    // Only an explicit page range narrows the output; any other print range gives empty ranges,
    // meaning every page.
    return printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
}

namespace {

QString noPageAskedForMessage(int pageCount, const QPageRanges& pages) {
    const QString count =
        pageCount == 1 ? QCoreApplication::translate("PainterCanvas", "1 page")
                       : QCoreApplication::translate("PainterCanvas", "%1 pages").arg(pageCount);
    return QCoreApplication::translate(
               "PainterCanvas",
               "Nothing was printed: the pages asked for (%1) are not in the report, "
               "which has %2.")
        .arg(pages.toString(), count);
}

} // namespace

void paintRecordedReport(const RecordedReport& report, QPagedPaintDevice& device,
                         const QPageRanges& pages, const std::function<void(int)>& pageStarted) {
    QList<int> chosen;
    for (int page = 1; page <= report.pageCount(); ++page) {
        // Empty ranges take every page; numbers past the report's end are skipped.
        if (pages.isEmpty() || pages.contains(page)) {
            chosen << page;
        }
    }
    // Example: a 3-page report asked for pages 5-6 throws here. A report with no pages throws
    // nothing: the painter begins and ends with nothing drawn.
    if (chosen.isEmpty() && report.pageCount() > 0) {
        throw ReportAbandoned{noPageAskedForMessage(report.pageCount(), pages)};
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportAbandoned{cannotPaintMessage()};
    }
    for (qsizetype index = 0; index < chosen.size(); ++index) {
        const int page = chosen.at(index);
        // The first chosen page needs no newPage(), since begin() opened it.
        if (index > 0 && !device.newPage()) {
            painter.end();
            throw ReportAbandoned{cannotPaintMessage()};
        }
        if (pageStarted) {
            // The callback may throw ReportAbandoned to stop the run. A cancellation aborts the
            // job, and the painter is ended before the rethrow either way.
            try {
                pageStarted(page);
            } catch (const ReportAbandoned& abandoned) {
                if (abandoned.cancelled) {
                    abortPrintJob(device);
                }
                painter.end();
                throw;
            }
        }
        // A new PagePainter for each page starts with an empty font cache.
        PagePainter painted(painter, device);
        for (const ReportItem& item : report.pages.at(page - 1)) {
            painted.item(item);
        }
    }
    // A failing end() means the output was not completed, so it counts as a failure too.
    if (!painter.end()) {
        throw ReportAbandoned{cannotPaintMessage()};
    }
}
