#pragma once

#include "reports/ReportChart.h"
#include "reports/ReportColumn.h"

#include <QImage>
#include <QString>

class ReportCanvas;

// What the frame of every page shows.
struct PageFrameContent {
    QString title;
    QString clientLine;
    QString dateText; // today, in the short date format
    QImage builtInLogo;
    QImage sponsorLogo; // null: its rectangle stays blank
    ReportChart chart;  // printed on the first page when valid
    ColumnSet columns;
};

// The page header (logos, date, page number, title, client line, the chart on
// the first page, the boxed heading row) and the footer ("End of Report" once
// the body has finished).
//
// The frame is drawn for A4 portrait (the design width). On any paper the
// logos stand in the top corners and the texts are centred on the page; on
// wider paper (landscape) the chart and the tables move right as one block,
// so that they stand centred under the title.
class PageFrame {
public:
    static constexpr double kMargin = 1.0;
    static constexpr double kDesignWidth = 21.0;
    static constexpr double kBodyTop = 5.0;
    static constexpr double kChartLeft = 1.5;
    static constexpr double kChartWidth = 18.0;
    static constexpr double kChartGap = 0.5;
    static const QRectF kBuiltInLogoRect;
    static const QRectF kSponsorLogoRect;

    explicit PageFrame(PageFrameContent content);

    // Called at the start of a run: the next header is the first page's.
    void reset();
    void setEndOfReport() { m_endOfReport = true; }
    bool endOfReport() const { return m_endOfReport; }
    const PageFrameContent& content() const { return m_content; }

    void header(ReportCanvas& canvas);
    void footer(ReportCanvas& canvas);

    // The chart's printed height: 18 cm wide, in its on-screen proportions.
    static double chartHeight(const ReportChart& chart);
    // How far right the chart and the tables move on paper `pageWidth` wide.
    static double blockShift(double pageWidth);
    // The sponsor logo's rectangle, in the top-right corner of the paper.
    static QRectF sponsorLogoRect(double pageWidth);

private:
    PageFrameContent m_content;
    bool m_firstPage = true;
    bool m_endOfReport = false;
};
