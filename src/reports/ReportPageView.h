#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPoint>

struct RecordedReport;

// The pages of a recorded report one under the other on a grey desk. Only
// the pages in sight are drawn, each when it comes into sight, so a report of
// thousands of pages opens and pages at once.
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Custom, FitToWidth, WholePage };
    static constexpr double kZoomStep = 1.1;

    // `report` must outlive the view; after it changes, call reportChanged().
    explicit ReportPageView(const RecordedReport& report, QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const { return m_currentPage; } // 1 for the first; 0 without pages
    ZoomMode zoomMode() const { return m_zoomMode; }
    // 1.0 shows the paper at its true size on this screen.
    double zoomFactor() const { return m_zoom; }

    void setZoomMode(ZoomMode mode);
    void setZoomFactor(double factor); // the zoom becomes Custom
    void zoomIn();
    void zoomOut();
    // Brings the page's top into sight (the whole page, when the zoom fits it);
    // a number outside the report goes to its first or last page.
    void setCurrentPage(int page);
    void reportChanged();

    // Where a page lies in the viewport, in its pixels.
    QRectF pageRect(int page) const;

signals:
    void currentPageChanged(int page);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double pixelsPerCm() const;
    double border() const;   // grey round every page, in pixels
    QSizeF slotSize() const; // a page with its border, in pixels
    QPointF deskOrigin() const;
    double fittedZoom() const;
    // Lays the desk out at `zoom`, or at the zoom that fits in a fit mode.
    void relayout(double zoom);
    void updateScrollBars();
    void updateCurrentPage();
    void setPage(int page);
    QImage pageImage(int index);

    const RecordedReport& m_report;
    ZoomMode m_zoomMode = ZoomMode::Custom;
    double m_zoom = 1.0;
    int m_currentPage = 0;
    bool m_placing = false; // a page is being brought into sight
    QPoint m_dragFrom;
    QPoint m_dragScroll;

    struct CachedPage {
        int index;
        QImage image;
    };
    QList<CachedPage> m_cache; // the pages drawn last, newest first
};
