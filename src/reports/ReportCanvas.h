#pragma once

#include "reports/ReportChart.h"
#include "reports/ReportColumn.h"
#include "reports/ReportFont.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>
#include <memory>

// The page both reports print on. Coordinates are centimetres from the
// paper's top-left corner. A cursor stands on a text line whose bottom is
// kept; the baseline is that bottom less the current font's descent, and an
// advance moves down by the current font's line height (1.2 times its size).
//
// The layout is worked out here, once; implementations only put the finished
// items on their device, so what a recording shows is what a printer gets.
class ReportCanvas {
public:
    static constexpr double kCellInset = 0.127; // 0.05 inch
    static constexpr double kLineSpacing = 1.2;

    using PageHandler = std::function<void(ReportCanvas&)>;

    virtual ~ReportCanvas();
    ReportCanvas(const ReportCanvas&) = delete;
    ReportCanvas& operator=(const ReportCanvas&) = delete;

    double pageWidth() const { return m_pageSize.width(); }
    double pageHeight() const { return m_pageSize.height(); }
    int pageNumber() const { return m_page; }

    void setMargins(double left, double top, double right, double bottom);
    void setTopMargin(double top) { m_top = top; }
    double leftMargin() const { return m_left; }
    double topMargin() const { return m_top; }
    double rightMargin() const { return m_right; }
    double bottomMargin() const { return m_bottom; }

    // The header runs at the start of every page, the footer at its end.
    void setPageHandlers(PageHandler header, PageHandler footer);
    // Told the number of each page as it starts (for a status window). It may
    // throw to abandon the report.
    void setPageStarted(std::function<void(int)> started) { m_pageStarted = std::move(started); }

    // Page 1: the cursor goes to line 1 and the header runs.
    void beginReport();
    // The footer ends this page; the next one starts with the header.
    void newPage();
    // The footer of the last page runs and the device is finished.
    void endReport();
    // Finishes the device where it stands, without a footer: what was
    // composed is kept (printed).
    void abandonReport();
    // The user stopped the run: what was composed is thrown away where the
    // device allows it (no paper for a cancelled print job).
    void cancelReport();

    // A new face and size turn bold and underline off.
    void setFont(const QString& family, double points);
    void setBold(bool on) { m_font.bold = on; }
    void setUnderline(bool on) { m_font.underline = on; }
    const ReportFont& font() const { return m_font; }

    double lineHeight() const;
    double lineBottom() const { return m_lineBottom; }
    double lineTop() const { return m_lineBottom - lineHeight(); }
    double baseline() const { return m_lineBottom - descent(m_font); }
    void setBaseline(double y) { m_lineBottom = y + descent(m_font); }
    // Line 1: the first line below the top margin.
    void home();
    void advance(int lines = 1);
    // Whole lines of the current height between the top of the cursor's line
    // and the bottom margin.
    int linesLeft() const;

    // A column set puts the next cell back to the first; so does an advance.
    void setColumns(const ColumnSet& columns);
    // Every column set stands this far right of its own positions (the page
    // frame centres the tables on paper wider than they were drawn for).
    void setColumnShift(double cm) { m_columnShift = cm; }
    double columnShift() const { return m_columnShift; }
    const ColumnSet& columns() const { return m_columns; }
    // Cells printed from now on are filled with `colour` under their box and
    // text; an invalid colour leaves them unfilled, as they start.
    void setCellShade(const QColor& colour) { m_shade = colour; }
    // Box of the next cell and its text, cut at its end to fit inside the insets.
    void printCell(const QString& text);
    // Box of the next cell and a text that is not cut.
    void printCellTitle(const QString& text);
    // Every column's heading in its cell.
    void printHeadings();

    void printCentred(const QString& text, double centreX);
    void drawPicture(const QRectF& rect, const QImage& image);
    void drawChart(const QRectF& rect, const ReportChart& chart);

    double textWidth(const QString& text) const;
    // The longest beginning of the text no wider than `width` in the current font.
    QString fitText(const QString& text, double width) const;
    double descent(const ReportFont& font) const;

protected:
    // pageSize in centimetres; metrics are taken at `dotsPerInch`, the
    // resolution of the device the report is meant for.
    ReportCanvas(QSizeF pageSize, int dotsPerInch);

    // Page 1 has begun when beginPage(1) is called; later pages follow a finished one.
    virtual void beginPage(int page) = 0;
    virtual void finish() = 0;
    virtual void discard() { finish(); }
    virtual void putText(const QPointF& baselineLeft, const QString& text,
                         const ReportFont& font) = 0;
    virtual void putBox(const QRectF& rect) = 0;
    virtual void putShade(const QRectF& rect, const QColor& colour) = 0;
    virtual void putPicture(const QRectF& rect, const QImage& image) = 0;
    virtual void putChart(const QRectF& rect, const ReportChart& chart) = 0;

private:
    const QFontMetricsF& metrics(const ReportFont& font) const;
    const ReportColumn* nextColumn();
    void putCellBox(const ReportColumn& column);
    void startPage(int page);

    QSizeF m_pageSize;
    QImage m_metricsDevice;
    mutable std::map<std::tuple<QString, double, bool, bool>, std::unique_ptr<QFontMetricsF>>
        m_metrics;

    double m_left = 1.0, m_top = 1.0, m_right = 1.0, m_bottom = 1.0;
    ReportFont m_font;
    double m_lineBottom = 0;
    int m_page = 0;
    bool m_finished = false;
    ColumnSet m_columns;
    int m_nextCell = 0;
    double m_columnShift = 0;
    QColor m_shade;
    PageHandler m_header, m_footer;
    std::function<void(int)> m_pageStarted;
};
