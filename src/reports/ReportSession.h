#pragma once

#include "common/ReportPrompts.h"
#include "reports/ReportRun.h"

class MessageSeam;
class PageFrame;
class QWidget;
struct ReportMemory;

// One run of a report from its print dialog: "Report Setup", then the pages
// generated under "Report Status", then the preview, the printer or a PDF
// file. The set-up starts from the choices remembered and keeps the ones made.
// Failures are told through the message seam.
class ReportSession {
public:
    // `jobName` names the report in the printing queue.
    ReportSession(MessageSeam& messages, const ReportPrompts& prompts, ReportMemory& memory,
                  const QString& jobName, QWidget* parent);

    // Cancelled when the set-up step or the status window was cancelled;
    // Failed (the message already shown) when the report could not be made
    // or was not printed.
    ReportOutcome run(PageFrame& frame, const ReportBody& body, const QString& suggestedPdfPath);

private:
    MessageSeam& m_messages;
    ReportPrompts m_prompts;
    ReportMemory& m_memory;
    QString m_jobName;
    QWidget* m_parent;
};
