/*
 * Lays report pages out in centimetres and hands finished items to the device's put methods. A run
 * goes beginReport, then newPage as often as needed, then one of endReport, abandonReport or
 * cancelReport; startPage runs the page-started callback, homes the cursor and runs the header.
 * The cursor is kept as the bottom of the current line, and lineTop, baseline and linesLeft are
 * worked out from it and the font. Cells take the columns in turn through nextColumn, and text is
 * measured on an image of the device's resolution and cut by fitText.
 */
#include "reports/ReportCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kPointsPerInch = 72.0;
// Layout arithmetic in centimetres carries rounding; a line that fits to
// within this much still fits.
constexpr double kSlack = 1e-9;

} // namespace

ReportCanvas::ReportCanvas(QSizeF pageSize, int dotsPerInch)
    : m_pageSize(pageSize), m_metricsDevice(1, 1, QImage::Format_RGB32) {
    // Text is measured on an image of the device's resolution: the same
    // metrics the painter gets on a printer or PDF page of that resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    // At 1200 dots per inch this gives 1200 / 0.0254 = 47244.09, rounded to 47244 dots per metre.
    m_metricsDevice.setDotsPerMeterX(dotsPerMetre);
    m_metricsDevice.setDotsPerMeterY(dotsPerMetre);
}

ReportCanvas::~ReportCanvas() = default;

void ReportCanvas::setMargins(double left, double top, double right, double bottom) {
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

void ReportCanvas::setPageHandlers(PageHandler header, PageHandler footer) {
    m_header = std::move(header);
    m_footer = std::move(footer);
}

void ReportCanvas::startPage(int page) {
    m_page = page;
    beginPage(page);
    // The page-started callback comes after the device has its page and before home and the
    // header, so if it throws, neither of them runs.
    if (m_pageStarted) {
        m_pageStarted(page);
    }
    home();
    if (m_header) {
        m_header(*this);
    }
}

void ReportCanvas::beginReport() {
    // Cleared here so a canvas that was ended before can run a report again.
    m_finished = false;
    startPage(1);
}

void ReportCanvas::newPage() {
    // The footer runs before m_page moves on, so pageNumber() inside it is still the page being
    // ended.
    if (m_footer) {
        m_footer(*this);
    }
    startPage(m_page + 1);
}

void ReportCanvas::endReport() {
    // endReport, abandonReport and cancelReport share this flag, so only the first of them reaches
    // the device; a cancel after an end does nothing.
    if (m_finished) {
        return;
    }
    if (m_footer) {
        m_footer(*this);
    }
    m_finished = true;
    finish();
}

void ReportCanvas::abandonReport() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    finish();
}

void ReportCanvas::cancelReport() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    discard();
}

void ReportCanvas::setFont(const QString& family, double points) {
    m_font = ReportFont{family, points, false, false};
}

double ReportCanvas::lineHeight() const {
    // For 10 points: 10 × 1.2 × 2.54 / 72 = 0.4233 cm.
    return m_font.points * kLineSpacing * kCmPerInch / kPointsPerInch;
}

void ReportCanvas::home() {
    m_lineBottom = m_top + lineHeight();
}

void ReportCanvas::advance(int lines) {
    for (int i = 0; i < lines; ++i) {
        m_lineBottom += lineHeight();
    }
    // Each advance also sends the next cell back to the first column.
    m_nextCell = 0;
}

int ReportCanvas::linesLeft() const {
    const double room = m_pageSize.height() - m_bottom - lineTop();
    if (room <= 0) {
        return 0;
    }
    // With a 29.7 cm page, a 1 cm bottom margin and the line top at 1 cm, the room is 27.7 cm, and
    // 27.7 / 0.4233 = 65.4 gives 65 lines; kSlack keeps a quotient such as 2.9999999 counting as
    // 3.
    return static_cast<int>(std::floor(room / lineHeight() + kSlack));
}

void ReportCanvas::setColumns(const ColumnSet& columns) {
    m_columns = columns;
    m_nextCell = 0;
}

const ReportColumn* ReportCanvas::nextColumn() {
    if (m_nextCell >= m_columns.size()) {
        return nullptr;
    }
    // Returns the current column and then steps on; once every column is used it gives null, so
    // extra printCell calls draw nothing.
    return &m_columns.at(m_nextCell++);
}

void ReportCanvas::putCellBox(const ReportColumn& column) {
    const QRectF box(QPointF(column.left + m_columnShift, lineTop()),
                     QPointF(column.right() + m_columnShift, m_lineBottom));
    // The shade goes down first so that the box and the text lie over it.
    if (m_shade.isValid()) {
        putShade(box, m_shade);
    }
    putBox(box);
}

void ReportCanvas::printCell(const QString& text) {
    const ReportColumn* column = nextColumn();
    if (column == nullptr) {
        return;
    }
    putCellBox(*column);
    // An empty text still gets its box.
    if (text.isEmpty()) {
        return;
    }
    // A 3 cm column leaves 3 − 2 × 0.127 = 2.746 cm for the text.
    const QString shown = fitText(text, column->width - 2 * kCellInset);
    // When not even the first character fits, the cell keeps its box and gets no text.
    if (shown.isEmpty()) {
        return;
    }
    // Right alignment: a column at 2 cm that is 3 cm wide, holding 1 cm of text, puts it at 5 −
    // 0.127 − 1 = 3.873 cm.
    const double x = m_columnShift + (column->align == CellAlign::Left
                                          ? column->left + kCellInset
                                          : column->right() - kCellInset - textWidth(shown));
    putText(QPointF(x, baseline()), shown, m_font);
}

void ReportCanvas::printCellTitle(const QString& text) {
    const ReportColumn* column = nextColumn();
    if (column == nullptr) {
        return;
    }
    putCellBox(*column);
    if (!text.isEmpty()) {
        // A title is not cut and can run past its box.
        putText(QPointF(m_columnShift + column->left + kCellInset, baseline()), text, m_font);
    }
}

void ReportCanvas::printHeadings() {
    // Headings always start at the first column, wherever the cell count stood.
    m_nextCell = 0;
    for (const ReportColumn& column : std::as_const(m_columns)) {
        printCell(column.heading);
    }
}

void ReportCanvas::printCentred(const QString& text, double centreX) {
    if (text.isEmpty()) {
        return;
    }
    putText(QPointF(centreX - textWidth(text) / 2, baseline()), text, m_font);
}

void ReportCanvas::drawPicture(const QRectF& rect, const QImage& image) {
    if (!image.isNull()) {
        putPicture(rect, image);
    }
}

void ReportCanvas::drawChart(const QRectF& rect, const ReportChart& chart) {
    if (chart.isValid()) {
        putChart(rect, chart);
    }
}

const QFontMetricsF& ReportCanvas::metrics(const ReportFont& font) const {
    // Each distinct face, size, bold and underline gets one metrics object, made on first use and
    // kept for the canvas's life, so the returned reference stays valid.
    auto key = std::make_tuple(font.family, font.points, font.bold, font.underline);
    auto found = m_metrics.find(key);
    if (found == m_metrics.end()) {
        auto made = std::make_unique<QFontMetricsF>(font.toQFont(), &m_metricsDevice);
        found = m_metrics.emplace(std::move(key), std::move(made)).first;
    }
    return *found->second;
}

double ReportCanvas::descent(const ReportFont& font) const {
    // Device pixels to centimetres: 60 pixels at 1200 dots per inch are 60 × 2.54 / 1200 = 0.127
    // cm.
    return metrics(font).descent() * kCmPerInch / m_metricsDevice.logicalDpiY();
}

double ReportCanvas::textWidth(const QString& text) const {
    return metrics(m_font).horizontalAdvance(text) * kCmPerInch / m_metricsDevice.logicalDpiX();
}

QString ReportCanvas::fitText(const QString& text, double width) const {
    if (textWidth(text) <= width + kSlack) {
        return text;
    }
    // The widths of the beginnings grow with their length: search for the longest that fits.
    qsizetype fits = 0;
    // Loop invariant: the first `fits` characters fit and the first `tooLong` do not. For 10
    // characters of which 6 fit, the middles 5, 7 and 6 leave fits = 6.
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (textWidth(text.left(middle)) <= width + kSlack) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    // Steps back so the cut never leaves the first half of a surrogate pair without the second.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate()) {
        --fits;
    }
    return text.left(fits);
}
