#pragma once

#include "common/ReportPrompts.h"
#include "reports/RecordedReport.h"
#include "reports/ReportRun.h"
#include "reports/ReportSetupDialog.h"

#include <QDialog>
#include <functional>

class MessageSeam;
class PreviewPageBar;
class QPrinter;
class QPushButton;
class ReportPageView;

// The modal "Report Preview": the generated pages at 77.1 per cent, with
// printing and saving as PDF one click away, and a way to any page.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr double kZoom = 0.771;

    ReportPreviewDialog(const RecordedReport& report, QPrinter& printer,
                        const ReportPrompts& prompts, MessageSeam& messages,
                        const QString& suggestedPdfPath, QWidget* parent = nullptr,
                        ReportSetup::PreviewZoom zoom = ReportSetup::PreviewZoom::Standard);

    ReportPageView* preview() const { return m_preview; }
    const RecordedReport& report() const { return m_report; }

    // The name of the job that Print… sends.
    void setJobName(const QString& name) { m_jobName = name; }

    // Generates the report again for a printer's paper.
    using Relayout = std::function<ReportOutcome(QPrinter& printer, RecordedReport& into)>;
    void setRelayout(Relayout relayout) { m_relayout = std::move(relayout); }
    // After the printer set-up chose another paper: the pages are laid out
    // again for it. False, after saying why, when that run does not complete.
    bool fitToPaper();

private:
    void pbprintClick();
    void pbsavepdfClick();
    void addPageKeys();
    void showPageNumber();
    void showZoomMode();

    RecordedReport m_report;
    Relayout m_relayout;
    QPrinter& m_printer;
    ReportPrompts m_prompts;
    MessageSeam& m_messages;
    QString m_suggestedPdfPath;
    QString m_jobName;
    ReportPageView* m_preview;
    PreviewPageBar* m_pageBar;
    QPushButton* m_pageWidth;
    QPushButton* m_wholePage;
};
