#include "reports/ReportSession.h"

#include "common/MessageSeam.h"
#include "reports/PainterCanvas.h"
#include "reports/RecordedReport.h"
#include "reports/ReportPdf.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportSetupDialog.h"
#include "reports/ReportStatus.h"

#include <QPrinter>

ReportSession::ReportSession(MessageSeam& messages, const ReportPrompts& prompts, QWidget* parent)
    : m_messages(messages), m_prompts(prompts), m_parent(parent) {}

ReportOutcome ReportSession::run(PageFrame& frame, const ReportBody& body,
                                 const QString& suggestedPdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ReportPdf::documentTitle());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);

    ReportSetup setup;
    {
        ReportSetupDialog dialog(printer, m_prompts, m_messages, suggestedPdfPath, m_parent);
        if (dialog.exec() != QDialog::Accepted) {
            return {ReportOutcome::Status::Cancelled, QString(), 0};
        }
        setup = dialog.setup();
    }

    const bool printing = setup.destination == ReportSetup::Destination::Printer;
    ReportStatus status(printing ? ReportStatus::Mode::Printing : ReportStatus::Mode::Generating,
                        m_parent);
    ReportOutcome outcome;
    RecordedReport recorded;
    switch (setup.destination) {
    case ReportSetup::Destination::Preview:
        outcome = recordReport(printer, frame, body, recorded, status.pageCallback());
        break;
    case ReportSetup::Destination::Printer: {
        printer.setCopyCount(setup.copies);
        PainterCanvas canvas(printer);
        canvas.setPageStarted(status.pageCallback());
        outcome = runReport(canvas, frame, body);
        break;
    }
    case ReportSetup::Destination::PdfFile:
        outcome = ReportPdf::write(setup.pdfPath, printer.pageLayout().pageSize(), frame, body,
                                   status.pageCallback());
        break;
    }
    status.close();

    if (outcome.status == ReportOutcome::Status::Failed) {
        m_messages.error(outcome.message, m_parent);
        return outcome;
    }
    if (outcome.completed() && setup.destination == ReportSetup::Destination::Preview) {
        ReportPreviewDialog preview(recorded, printer, m_prompts, m_messages, suggestedPdfPath,
                                    m_parent, setup.previewZoom);
        preview.setRelayout([&frame, &body](QPrinter& paper, RecordedReport& into) {
            return recordReport(paper, frame, body, into);
        });
        preview.exec();
    }
    return outcome;
}
