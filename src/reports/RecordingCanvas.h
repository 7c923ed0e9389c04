#pragma once

#include "reports/RecordedReport.h"
#include "reports/ReportCanvas.h"

// Keeps every item with its page, position, font and text. Used to lay a
// report out once (the preview repaints it as often as it likes) and by
// tests, which read the layout without a printer.
class RecordingCanvas final : public ReportCanvas {
public:
    static constexpr int kDefaultDotsPerInch = 1200;

    explicit RecordingCanvas(QSizeF pageSize = QSizeF(21.0, 29.7),
                             int dotsPerInch = kDefaultDotsPerInch);

    const RecordedReport& report() const { return m_report; }
    RecordedReport takeReport() { return std::move(m_report); }
    bool finished() const { return m_finished; }

protected:
    void beginPage(int page) override;
    void finish() override { m_finished = true; }
    void putText(const QPointF& baselineLeft, const QString& text, const ReportFont& font) override;
    void putBox(const QRectF& rect) override;
    void putShade(const QRectF& rect, const QColor& colour) override;
    void putPicture(const QRectF& rect, const QImage& image) override;
    void putChart(const QRectF& rect, const ReportChart& chart) override;

private:
    ReportItem& add(ReportItem::Kind kind);

    RecordedReport m_report;
    bool m_finished = false;
};
