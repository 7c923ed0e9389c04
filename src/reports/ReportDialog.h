#pragma once

#include "reports/PageFrame.h"
#include "reports/ReportMemory.h"
#include "reports/ReportRun.h"

#include <QDialog>

struct Services;
class QCheckBox;
class QLabel;
class QPushButton;

// What sets one print dialog apart from its twin.
struct ReportDialogLayout {
    QString caption = {};
    QPoint graphPosition = {};
    QString graphCaption = {};
    bool anniversaryOption = false;
    // A report without a graph has no box to print one.
    bool graphOption = true;
};

// The print dialog both reports share: the client line, "print the graph",
// OK and Cancel on a dark blue tool window, the logos and the report run.
// After a run that fails, the dialog stays open with both buttons enabled, so
// the user can change the destination or an option and try again, or cancel.
// The run asks for files and printers through the services' report prompts.
// Given a memory, the dialog opens with its boxes as they were last ticked
// and its set-up as it was last chosen.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ~ReportDialog() override;

    // The outcome of the last run (none before OK).
    const ReportOutcome& lastOutcome() const { return m_outcome; }

    // Where the choices are kept from one report to the next; it must outlive
    // the dialog. Without one the dialog starts as at first.
    void setMemory(ReportMemory& memory) { m_memory = &memory; }

    // The report's name in the printing queue.
    virtual QString jobName() const { return reportTitle(); }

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

    // The check boxes whose ticks are remembered.
    QList<QCheckBox*> optionBoxes() const;
    QString memoryKey(const QCheckBox* box) const;

    Services& m_services;
    ReportMemory m_ownMemory;
    ReportMemory* m_memory = &m_ownMemory;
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
