#pragma once

#include "reports/RecordedReport.h"
#include "reports/ReportPrompts.h"
#include "reports/ReportSetupDialog.h"

#include <QDialog>

class MessageSeam;
class QPrinter;
class QPrintPreviewWidget;

// The modal "Report Preview": the generated pages at 77.1 per cent, with
// printing and saving as PDF one click away.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr double kZoom = 0.771;

    ReportPreviewDialog(const RecordedReport& report, QPrinter& printer,
                        const ReportPrompts& prompts, MessageSeam& messages,
                        const QString& suggestedPdfPath, QWidget* parent = nullptr,
                        ReportSetup::PreviewZoom zoom = ReportSetup::PreviewZoom::Standard);

    QPrintPreviewWidget* preview() const { return m_preview; }

private:
    void pbprintClick();
    void pbsavepdfClick();

    const RecordedReport& m_report;
    QPrinter& m_printer;
    ReportPrompts m_prompts;
    MessageSeam& m_messages;
    QString m_suggestedPdfPath;
    QPrintPreviewWidget* m_preview;
};
