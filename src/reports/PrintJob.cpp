#include "reports/PrintJob.h"

#include "reports/PainterCanvas.h"
#include "reports/RecordedReport.h"
#include "reports/ReportAbandoned.h"

#include <QCoreApplication>
#include <QPrinter>

#if DAWNPATH_WITH_CUPS
#include "reports/CupsQueue.h"
#include "reports/ReportPdf.h"
#endif

namespace PrintJob {

namespace {

ReportOutcome notPrinted(const QString& reason) {
    return {ReportOutcome::Status::Failed,
            QCoreApplication::translate("PrintJob", "The report was not printed: %1.").arg(reason),
            0};
}

// Qt's own printing, where it talks to the printer itself: the painter's
// begin and end and the printer's state tell whether the job went out.
void paintOnPrinter(const RecordedReport& report, QPrinter& printer, const QPageRanges& pages,
                    const std::function<void(int)>& pageStarted) {
    paintRecordedReport(report, printer, pages, pageStarted);
    if (printer.printerState() == QPrinter::Error) {
        throw ReportAbandoned{
            notPrinted(QCoreApplication::translate("PrintJob", "the printer reported an error"))
                .message};
    }
}

} // namespace

ReportOutcome send(const RecordedReport& report, QPrinter& printer, const QString& jobName,
                   const std::function<void(int)>& pageStarted) {
    const QPageRanges pages = pagesAskedFor(printer);
    printer.setDocName(jobName);
    try {
#if DAWNPATH_WITH_CUPS
        // Qt hands its job to CUPS without looking at the answer: the
        // program hands it over itself, to hear whether it was taken.
        if (printer.outputFormat() == QPrinter::NativeFormat) {
            const QByteArray pdf = ReportPdf::fromRecorded(report, pages, jobName, pageStarted);
            if (const QString refusal = CupsQueue::submit(printer, jobName, pdf);
                !refusal.isEmpty()) {
                return notPrinted(refusal);
            }
            return {ReportOutcome::Status::Completed, QString(), report.pageCount()};
        }
#endif
        paintOnPrinter(report, printer, pages, pageStarted);
    } catch (const ReportAbandoned& abandoned) {
        if (abandoned.cancelled) {
            return {ReportOutcome::Status::Cancelled, QString(), 0};
        }
        return {ReportOutcome::Status::Failed, abandoned.message, 0};
    }
    return {ReportOutcome::Status::Completed, QString(), report.pageCount()};
}

} // namespace PrintJob
