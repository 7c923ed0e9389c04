#pragma once

#include "common/ReportPrompts.h"
#include "reports/ReportRun.h"

class MessageSeam;
class PageFrame;
class QWidget;

// One run of a report from its print dialog: "Report Setup", then the pages
// generated under "Report Status", then the preview, the printer or a PDF
// file. Failures are told through the message seam.
class ReportSession {
public:
    ReportSession(MessageSeam& messages, const ReportPrompts& prompts, QWidget* parent);

    // Cancelled when the set-up step or the status window was cancelled;
    // Failed (the message already shown) when the report could not be made.
    ReportOutcome run(PageFrame& frame, const ReportBody& body, const QString& suggestedPdfPath);

private:
    MessageSeam& m_messages;
    ReportPrompts m_prompts;
    QWidget* m_parent;
};
