/*
 * Lays a recorded report's pages on a vertical desk of equal slots, each page framed by a border
 * in proportion to its paper, and scrolls it with the scroll bars or by dragging. All geometry
 * derives from pixelsPerCm(), so relayout() must run whenever the zoom or the viewport size
 * changes: it keeps the reading position, refits in the fit modes and resets the scroll ranges.
 * The current page is worked out from what is in sight, except while m_placing marks a scroll the
 * code makes itself. Pages are drawn only when needed, into images kept in a most-recently-used
 * list bounded by bytes.
 */
#include "reports/ReportPageView.h"

#include "reports/PagePainter.h"
#include "reports/RecordedReport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>

namespace {

constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 10.0;
// Pages kept drawn; a few screens' worth at any zoom, however large the report.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;

} // namespace

ReportPageView::ReportPageView(const RecordedReport& report, QWidget* parent)
    : QAbstractScrollArea(parent), m_report(report) {
    // Always there, so fitting the width never makes room for it and then fits again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::OpenHandCursor);
    m_currentPage = pageCount() > 0 ? 1 : 0;
    updateScrollBars();
}

int ReportPageView::pageCount() const {
    return m_report.pageCount();
}

double ReportPageView::pixelsPerCm() const {
    // Dots per inch divided by 2.54 cm per inch; at 96 dpi and zoom 1 this gives about 37.8 pixels
    // per centimetre.
    return m_zoom * logicalDpiY() / 2.54;
}

double ReportPageView::border() const {
    const QSizeF paper = m_report.pageSize;
    // The border is one twenty-fifth of the paper's longer side: for A4 (29.7 cm) that is 1.188
    // cm, about 44.9 pixels at 37.8 pixels per centimetre.
    return std::max(paper.width(), paper.height()) / 25.0 * pixelsPerCm();
}

QSizeF ReportPageView::slotSize() const {
    const double twice = 2.0 * border();
    // A slot is the page plus one border on each side, so slots stacked together leave two borders
    // between pages.
    return m_report.pageSize * pixelsPerCm() + QSizeF(twice, twice);
}

QPointF ReportPageView::deskOrigin() const {
    const QSizeF slot = slotSize();
    const QSizeF desk(slot.width(), slot.height() * pageCount());
    const QSize sight = viewport()->size();
    // A desk smaller than the view lies in its middle.
    const double x = desk.width() < sight.width() ? (sight.width() - desk.width()) / 2.0
                                                  : -horizontalScrollBar()->value();
    const double y = desk.height() < sight.height() ? (sight.height() - desk.height()) / 2.0
                                                    : -verticalScrollBar()->value();
    return QPointF(x, y);
}

QRectF ReportPageView::pageRect(int page) const {
    const double b = border();
    // Page n starts n - 1 slots down the desk and is inset by one border on both axes.
    const QPointF corner = deskOrigin() + QPointF(b, (page - 1) * slotSize().height() + b);
    return QRectF(corner, m_report.pageSize * pixelsPerCm());
}

double ReportPageView::fittedZoom() const {
    const QSize sight = viewport()->size();
    const QSizeF paper = m_report.pageSize;
    // An unsized viewport or empty paper keeps the current zoom, avoiding a division by zero.
    if (sight.isEmpty() || paper.isEmpty()) {
        return m_zoom;
    }
    // The same two borders as border() gives, in centimetres at zoom 1, so the whole slot fits and
    // not only the paper; for A4 the width is 21 + 2.376 cm, so an 800-pixel view at 37.8 pixels
    // per centimetre gives a zoom of about 0.905.
    const double twice = 2.0 * std::max(paper.width(), paper.height()) / 25.0;
    const double perCm = logicalDpiY() / 2.54; // at zoom 1
    const double byWidth = sight.width() / ((paper.width() + twice) * perCm);
    const double byHeight = sight.height() / ((paper.height() + twice) * perCm);
    return m_zoomMode == ZoomMode::WholePage ? std::min(byWidth, byHeight) : byWidth;
}

void ReportPageView::setZoomMode(ZoomMode mode) {
    m_zoomMode = mode;
    relayout(m_zoom);
}

void ReportPageView::setZoomFactor(double factor) {
    m_zoomMode = ZoomMode::Custom;
    relayout(factor);
}

void ReportPageView::zoomIn() {
    setZoomFactor(m_zoom * kZoomStep);
}

void ReportPageView::zoomOut() {
    setZoomFactor(m_zoom / kZoomStep);
}

void ReportPageView::relayout(double zoom) {
    // The line at the top of the view stays on the same spot of its page.
    QScrollBar* down = verticalScrollBar();
    QScrollBar* across = horizontalScrollBar();
    const double oldSlotHeight = slotSize().height();
    // The position is held in pages, so a view halfway down page 3 is still halfway down page 3
    // after the zoom changes.
    const double topInPages = oldSlotHeight > 0 ? down->value() / oldSlotHeight : 0.0;
    const double acrossShare =
        across->maximum() > 0 ? double(across->value()) / across->maximum() : 0.5;

    if (m_zoomMode != ZoomMode::Custom) {
        zoom = fittedZoom();
    }
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom != m_zoom) {
        m_zoom = zoom;
        // Cached images were drawn at the old scale and cannot be reused.
        m_cache.clear();
    }
    // The flag keeps scrollContentsBy from choosing a new current page while the scroll bars are
    // reset here.
    m_placing = true;
    updateScrollBars();
    down->setValue(qRound(topInPages * slotSize().height()));
    across->setValue(qRound(acrossShare * across->maximum()));
    m_placing = false;

    // The page in hand stays so while any of it is in sight.
    const QRectF current = pageRect(m_currentPage);
    // The current page is recomputed only when there is none or it lies wholly above or below the
    // view.
    if (m_currentPage == 0 || current.bottom() < 0 || current.top() > viewport()->height()) {
        updateCurrentPage();
    }
    viewport()->update();
    emit zoomChanged();
}

void ReportPageView::reportChanged() {
    // Other paper: the same page number, from its top.
    const int page = m_currentPage;
    m_cache.clear();
    relayout(m_zoom);
    // setCurrentPage clamps the number to the new page count but does nothing when there are no
    // pages, so the next lines set the number to 0 in that case.
    setCurrentPage(page);
    if (pageCount() == 0) {
        setPage(0);
    }
}

void ReportPageView::updateScrollBars() {
    const QSizeF slot = slotSize();
    // The desk is rounded to whole pixels, since the scroll bars take integers.
    const QSize desk(qRound(slot.width()), qRound(slot.height() * pageCount()));
    const QSize sight = viewport()->size();
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, desk.width() - sight.width()));
    across->setPageStep(sight.width());
    // An arrow step moves one twentieth of the view, and never less than one pixel.
    across->setSingleStep(std::max(1, sight.width() / 20));
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, desk.height() - sight.height()));
    down->setPageStep(sight.height());
    down->setSingleStep(std::max(1, sight.height() / 20));
}

void ReportPageView::setCurrentPage(int page) {
    const int count = pageCount();
    if (count == 0) {
        return;
    }
    page = std::clamp(page, 1, count);
    const double slotHeight = slotSize().height();
    double top = (page - 1) * slotHeight;
    if (m_zoomMode == ZoomMode::WholePage) {
        // In whole-page mode the slot is centred by moving the top up by half the leftover height;
        // a negative result is clamped by the scroll bar to 0.
        top -= (viewport()->height() - slotHeight) / 2.0;
    }
    m_placing = true;
    verticalScrollBar()->setValue(qRound(top));
    m_placing = false;
    setPage(page);
    viewport()->update();
}

void ReportPageView::setPage(int page) {
    if (page != m_currentPage) {
        m_currentPage = page;
        emit currentPageChanged(page);
    }
}

// The page that takes up most of the view; of two alike, the earlier.
void ReportPageView::updateCurrentPage() {
    const int count = pageCount();
    const double slotHeight = slotSize().height();
    if (count == 0 || slotHeight <= 0) {
        setPage(0);
        return;
    }
    const double origin = deskOrigin().y();
    const int height = viewport()->height();
    // These are the slots the view's top and bottom fall in: with the origin at -1500, slots of
    // 1000 and a view 700 high, first is 1 and last is floor(2200 / 1000) = 2.
    const int first = std::clamp(int(std::floor(-origin / slotHeight)), 0, count - 1);
    const int last = std::clamp(int(std::floor((height - origin) / slotHeight)), 0, count - 1);
    int best = first;
    double bestShare = -1.0;
    for (int index = first; index <= last; ++index) {
        const double top = origin + index * slotHeight;
        // This is the visible height of the slot; the strict comparison keeps the earlier page
        // when two show the same amount.
        const double share = std::min(top + slotHeight, double(height)) - std::max(top, 0.0);
        if (share > bestShare) {
            best = index;
            bestShare = share;
        }
    }
    setPage(best + 1);
}

// The deltas are unused: the view paints and finds the current page from the scroll bar values
// alone.
void ReportPageView::scrollContentsBy(int, int) {
    if (!m_placing) {
        updateCurrentPage();
    }
    viewport()->update();
}

void ReportPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout(m_zoom);
}

QImage ReportPageView::pageImage(int index) {
    // Drawn for this screen's pixel ratio: a window moved to another screen draws afresh.
    const double ratio = devicePixelRatioF();
    const auto cached =
        std::find_if(m_cache.begin(), m_cache.end(), [index, ratio](const CachedPage& page) {
            // A hit needs both the page and the pixel ratio to match.
            return page.index == index && page.image.devicePixelRatio() == ratio;
        });
    if (cached != m_cache.end()) {
        const QImage image = cached->image;
        // The image is moved to the front, so the list stays in order of last use.
        m_cache.erase(cached);
        m_cache.prepend({index, image});
        return image;
    }
    const QSizeF size = m_report.pageSize * pixelsPerCm() * ratio;
    // Sized in device pixels, so the image is sharp on high-density screens.
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The resolution passed is pixels per centimetre times 2.54, which is pixels per inch in
        // device pixels.
        PagePainter page(painter, pixelsPerCm() * 2.54 * ratio);
        for (const ReportItem& item : m_report.pages.at(index)) {
            page.item(item);
        }
    }
    image.setDevicePixelRatio(ratio);
    m_cache.prepend({index, image});
    qsizetype bytes = 0;
    // Sizes are added newest first, and the list is cut once the total passes the limit, but at
    // least the two newest stay: three 30 MB pages reach 90 MB at the third, so two are kept.
    for (qsizetype kept = 0; kept < m_cache.size(); ++kept) {
        bytes += m_cache.at(kept).image.sizeInBytes();
        if (bytes > kCacheBytes && kept > 1) {
            m_cache.resize(kept);
            break;
        }
    }
    return image;
}

void ReportPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::gray);
    const int count = pageCount();
    const double slotHeight = slotSize().height();
    if (count == 0 || slotHeight <= 0) {
        return;
    }
    const double origin = deskOrigin().y();
    const int first = std::clamp(int(std::floor(-origin / slotHeight)), 0, count - 1);
    const int last =
        std::clamp(int(std::floor((viewport()->height() - origin) / slotHeight)), 0, count - 1);
    for (int index = first; index <= last; ++index) {
        const QRectF page = pageRect(index + 1);
        // A slot only partly in view may show nothing but its border.
        if (!page.intersects(viewport()->rect())) {
            continue; // only its grey border is in sight
        }
        // The corner is rounded to whole pixels so the image is drawn without resampling.
        const QPoint corner(qRound(page.left()), qRound(page.top()));
        // The shadow is offset by one hundredth of the page width, and by at least 2 pixels.
        const double shadow = std::max(2.0, page.width() / 100.0);
        painter.fillRect(page.translated(shadow, shadow), Qt::darkGray);
        painter.drawImage(corner, pageImage(index));
    }
}

void ReportPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragFrom = event->position().toPoint();
    // Each move sets the scroll bars from the position at the press, so rounding does not build up
    // over many moves.
    m_dragScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void ReportPageView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - m_dragFrom;
    // The desk follows the pointer, so the scroll values move the opposite way; the scroll bars
    // clamp values past their ends.
    horizontalScrollBar()->setValue(m_dragScroll.x() - moved.x());
    verticalScrollBar()->setValue(m_dragScroll.y() - moved.y());
}

void ReportPageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        viewport()->setCursor(Qt::OpenHandCursor);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}
