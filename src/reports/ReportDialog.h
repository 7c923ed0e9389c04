#pragma once

#include "reports/PageFrame.h"
#include "reports/ReportRun.h"

#include <QDialog>

struct Services;
class QCheckBox;
class QLabel;
class QPushButton;

// What sets one print dialog apart from its twin.
struct ReportDialogLayout {
    QString caption;
    QPoint graphPosition;
    QString graphCaption;
    bool anniversaryOption = false;
    // A report without a graph has no box to print one.
    bool graphOption = true;
};

// The print dialog both reports share: the client line, "print the graph",
// OK and Cancel on a dark blue tool window, the logos and the report run.
// After a run that fails, the dialog stays open with both buttons enabled, so
// the user can change the destination or an option and try again, or cancel.
// The run asks for files and printers through the services' report prompts.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ~ReportDialog() override;

    // The outcome of the last run (none before OK).
    const ReportOutcome& lastOutcome() const { return m_outcome; }

protected:
    ReportDialog(Services& services, const ReportDialogLayout& layout, QWidget* parent);

    Services& services() { return m_services; }
    QCheckBox* anniversaryBox() const { return m_anniversary; }

    // The parts of the report's page frame that are the report's own.
    virtual QString reportTitle() const = 0;
    virtual ColumnSet reportColumns() const = 0;
    virtual ReportChart reportChart() const = 0;
    virtual ReportBody reportBody() = 0;
    virtual QString clientLine() const = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void pbokClick();
    void FormClose();

    Services& m_services;
    ReportOutcome m_outcome;
    QLabel* m_activeClient;
    QCheckBox* m_graph;
    QCheckBox* m_anniversary = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_bitmapLogo;
    QLabel* m_sponsorLogo;
    QImage m_sponsor;
};
