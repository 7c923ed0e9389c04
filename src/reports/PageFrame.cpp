/*
 * Draws the frame of each page onto a ReportCanvas. header() resets font and top margin, prints
 * the logos, date, page number, title and client line, draws the chart on the first page only,
 * then prints the column headings, leaving the baseline where the body starts. footer() prints
 * only after setEndOfReport() has been called. m_firstPage is shared between runs, so reset() is
 * needed before every run after the first, or that run's first page has no chart. All positions
 * are in centimetres against the 21 cm design width.
 */
#include "reports/PageFrame.h"

#include "reports/ReportCanvas.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr double kSmall = 10.0;
constexpr double kLarge = 12.0;

} // namespace

// The built-in logo is 4.2 cm wide and 2.73 cm tall, one centimetre in from the top-left corner of
// the paper.
const QRectF PageFrame::kBuiltInLogoRect(QPointF(1.0, 1.0), QPointF(5.2, 3.73));
// This has the same size as the built-in logo, given in design-width coordinates;
// sponsorLogoRect() moves it with the paper's right edge.
const QRectF PageFrame::kSponsorLogoRect(QPointF(15.0, 1.0), QPointF(19.2, 3.73));

PageFrame::PageFrame(PageFrameContent content) : m_content(std::move(content)) {}

void PageFrame::reset() {
    m_firstPage = true;
    m_endOfReport = false;
}

double PageFrame::chartHeight(const ReportChart& chart) {
    // Example: a chart 800 by 400 on screen prints 18 × 400 / 800 = 9 cm tall.
    return kChartWidth * chart.screenSize.height() / chart.screenSize.width();
}

double PageFrame::blockShift(double pageWidth) {
    // Example: landscape A4 is 29.7 cm wide, so the block moves (29.7 − 21) / 2 = 4.35 cm right.
    // Paper narrower than 21 cm gives 0, never a shift to the left.
    return std::max(0.0, (pageWidth - kDesignWidth) / 2);
}

QRectF PageFrame::sponsorLogoRect(double pageWidth) {
    // On 29.7 cm paper the logo moves 8.7 cm right, keeping its 1.8 cm gap from the right edge.
    // Unlike blockShift(), the shift is negative on paper narrower than the design width.
    return kSponsorLogoRect.translated(pageWidth - kDesignWidth, 0);
}

void PageFrame::header(ReportCanvas& canvas) {
    // Line 1 is measured in the header's own 10-point font on every page,
    // whatever the previous page ended with.
    canvas.setTopMargin(kMargin);
    canvas.setFont(kArial, kSmall);
    canvas.home();

    canvas.drawPicture(kBuiltInLogoRect, m_content.builtInLogo);
    canvas.drawPicture(sponsorLogoRect(canvas.pageWidth()), m_content.sponsorLogo);
    const double shift = blockShift(canvas.pageWidth());
    canvas.setColumnShift(shift);

    const double middle = canvas.pageWidth() / 2;
    canvas.printCentred(m_content.dateText, middle);
    canvas.advance();
    canvas.printCentred(QCoreApplication::translate("PageFrame", "Page: ") +
                            QString::number(canvas.pageNumber()),
                        middle);
    canvas.advance(3);

    canvas.setFont(kArial, kLarge);
    canvas.setUnderline(true);
    canvas.advance();
    canvas.printCentred(m_content.title, middle);
    canvas.advance();
    canvas.setBold(true);
    canvas.printCentred(m_content.clientLine, middle);
    canvas.advance();
    canvas.setUnderline(false);
    canvas.setBold(false);
    canvas.advance();

    // Because m_firstPage is cleared just below on every call, only the header of the first page
    // after construction or reset() draws the chart.
    if (m_firstPage && m_content.chart.isValid()) {
        const double top = canvas.baseline();
        const double height = chartHeight(m_content.chart);
        canvas.drawChart(QRectF(kChartLeft + shift, top, kChartWidth, height), m_content.chart);
        // The chart is drawn as a picture, not a text line, so the baseline is moved past its
        // bottom plus the gap by hand.
        canvas.setBaseline(top + height + kChartGap);
        canvas.advance();
    }
    m_firstPage = false;

    canvas.setTopMargin(kBodyTop);
    // The headings never start above the body's top, even when the header's text ends higher, e.g.
    // on later pages without the chart.
    if (canvas.baseline() < kBodyTop) {
        canvas.setBaseline(kBodyTop);
    }

    canvas.setFont(kArial, kSmall);
    canvas.setBold(true);
    canvas.setColumns(m_content.columns);
    canvas.printHeadings();
    canvas.setBold(false);
    canvas.advance();
}

void PageFrame::footer(ReportCanvas& canvas) {
    // Until the body calls setEndOfReport(), the footer draws nothing.
    if (!m_endOfReport) {
        return;
    }
    canvas.advance(2);
    canvas.printCentred(QCoreApplication::translate("PageFrame", "End of Report"),
                        canvas.pageWidth() / 2);
}
