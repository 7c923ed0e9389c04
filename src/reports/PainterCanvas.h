#pragma once

#include "reports/PagePainter.h"
#include "reports/ReportCanvas.h"

#include <QPageRanges>
#include <QPainter>
#include <optional>

class QPagedPaintDevice;
class QPrinter;
struct RecordedReport;

// Paints the report straight onto a printer or PDF writer, at true
// centimetre positions on the paper the device is set to.
class PainterCanvas final : public ReportCanvas {
public:
    explicit PainterCanvas(QPagedPaintDevice& device);
    ~PainterCanvas() override;

    // The paper of a device, in centimetres.
    static QSizeF paperSize(const QPagedPaintDevice& device);

protected:
    void beginPage(int page) override;
    void finish() override;
    void discard() override;
    void putText(const QPointF& baselineLeft, const QString& text, const ReportFont& font) override;
    void putBox(const QRectF& rect) override;
    void putShade(const QRectF& rect, const QColor& colour) override;
    void putPicture(const QRectF& rect, const QImage& image) override;
    void putChart(const QRectF& rect, const ReportChart& chart) override;

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    std::optional<PagePainter> m_page;
};

// Paints a recorded report onto a device, one page after the other: the pages
// in `pages`, or every page when it is empty. Told each page's number as it
// starts. Throws ReportAbandoned when the device cannot be painted on, or
// when none of the report's pages is among `pages`.
void paintRecordedReport(const RecordedReport& report, QPagedPaintDevice& device,
                         const QPageRanges& pages = {},
                         const std::function<void(int)>& pageStarted = {});

// The pages of a report that a printer's set-up asks for: its page ranges,
// or none (every page).
QPageRanges pagesAskedFor(const QPrinter& printer);
