/*
 * Takes a report from the remembered choices through Report Setup, one recorded layout under a
 * status window, and then the preview, the printer or a PDF file. The same `frame` and `body` run
 * several times: for page counts, for the real layout and for any relayout from the preview.
 * Failures are shown once, after the status window has closed.
 */
#include "reports/ReportSession.h"

#include "common/MessageSeam.h"
#include "reports/PainterCanvas.h"
#include "reports/PrintJob.h"
#include "reports/RecordedReport.h"
#include "reports/ReportMemory.h"
#include "reports/ReportPdf.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportRecord.h"
#include "reports/ReportSetupDialog.h"
#include "reports/ReportStatus.h"

#include <QPrinter>

ReportSession::ReportSession(MessageSeam& messages, const ReportPrompts& prompts,
                             ReportMemory& memory, const QString& jobName, QWidget* parent)
    : m_messages(messages), m_prompts(prompts), m_memory(memory), m_jobName(jobName),
      m_parent(parent) {}

ReportOutcome ReportSession::run(PageFrame& frame, const ReportBody& body,
                                 const QString& suggestedPdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    m_memory.applyTo(printer);
    // Full-page mode puts the origin at the paper's corner, so the report's own margins are
    // measured from the paper's edge.
    printer.setFullPage(true);
    printer.setDocName(m_jobName);

    // The printer set-up offers the report's pages on the paper it has then.
    const auto pageCount = [&frame, &body](QPrinter& paper) {
        // A whole throwaway layout is made each time the printer set-up opens. It has no status
        // window, so it cannot be cancelled from one.
        RecordedReport counted;
        return recordReport(paper, frame, body, counted).completed() ? counted.pageCount() : 0;
    };
    ReportSetup setup;
    {
        ReportSetupDialog dialog(printer, m_prompts, m_messages, suggestedPdfPath, m_parent,
                                 m_memory.setup, pageCount);
        if (dialog.exec() != QDialog::Accepted) {
            // Cancelling the set-up lays nothing out and reports no pages.
            return {ReportOutcome::Status::Cancelled, QString(), 0};
        }
        setup = dialog.setup();
    }
    printer.setCopyCount(setup.copies);
    // Kept before the layout, so the choices are remembered even when the run later fails or is
    // cancelled.
    m_memory.keep(setup, printer);

    // The pages are laid out once on the paper chosen, in its orientation,
    // and then shown, printed or written.
    const bool printing = setup.destination == ReportSetup::Destination::Printer;
    ReportStatus status(printing ? ReportStatus::Mode::Printing : ReportStatus::Mode::Generating,
                        m_parent);
    RecordedReport recorded;
    // One status window serves both the layout and the sending; its wording is fixed by whether
    // the destination is the printer.
    ReportOutcome outcome = recordReport(printer, frame, body, recorded, status.pageCallback());
    if (outcome.completed()) {
        switch (setup.destination) {
        case ReportSetup::Destination::Preview:
            break;
        case ReportSetup::Destination::Printer:
            outcome = PrintJob::send(recorded, printer, m_jobName, status.pageCallback());
            break;
        case ReportSetup::Destination::PdfFile:
            outcome = ReportPdf::writeRecorded(setup.pdfPath, recorded, pagesAskedFor(printer),
                                               status.pageCallback());
            break;
        }
    } else if (printing && outcome.status == ReportOutcome::Status::Failed &&
               recorded.pageCount() > 0) {
        // Bound for the printer, the pages composed before the error still go out.
        const ReportOutcome sent =
            PrintJob::send(recorded, printer, m_jobName, status.pageCallback());
        // Only a failed send adds to the message. The layout's own error stays first, with a
        // newline between them.
        if (sent.status == ReportOutcome::Status::Failed) {
            outcome.message += QLatin1Char('\n') + sent.message;
        }
    }
    status.close();

    // Cancelled runs end without a message; a failure is reported once, after the status window
    // has closed.
    if (outcome.status == ReportOutcome::Status::Failed) {
        m_messages.error(outcome.message, m_parent);
        return outcome;
    }
    if (outcome.completed() && setup.destination == ReportSetup::Destination::Preview) {
        ReportPreviewDialog preview(recorded, printer, m_prompts, m_messages, suggestedPdfPath,
                                    m_parent, setup.previewZoom);
        preview.setJobName(m_jobName);
        // The captured references stay valid because the preview's exec() returns before run()
        // does.
        preview.setRelayout([&frame, &body](QPrinter& paper, RecordedReport& into) {
            return recordReport(paper, frame, body, into);
        });
        preview.exec();
    }
    return outcome;
}
