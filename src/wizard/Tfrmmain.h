#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/Catalogue.h"
#include "budget/LinksFile.h"
#include "budget/PageFlow.h"
#include "budget/Recalculation.h"
#include "wizard/WizardStartUp.h"
#include "wizard/undo/BudgetDocument.h"

#include <QWidget>
#include <functional>
#include <memory>

class BudgetFileGuard;
class BudgetHistory;
class RecoveryKeeper;
class Tfrmeasyadditionalearner;
class Tloadingform;
class WizardBand;
class WizardFooter;
class WizardPages;
struct ChangePlace;
struct Services;

// The wizard window, the program's main window: the band with the guidance
// texts (WizardBand), seven pages revealed one by one (WizardPages), the
// buttons that move between them (WizardFooter), and the budget document
// (sheet and details) that the pages edit and observe. The PageFlow decides
// where Next and Previous go and what each page shows; the window asks it
// and has the parts show the answer. Every change the user makes to the
// budget is a step of its BudgetHistory, which changes the document as it
// is taken back with Ctrl+Z and brought again with Ctrl+Shift+Z or Ctrl+Y.
// Closing it saves the budget and ends the program; until then a recovery
// copy keeps the changes not yet saved (RecoveryKeeper).
class Tfrmmain : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmmain(Services& services, QWidget* parent = nullptr);
    ~Tfrmmain() override;

    // The welcome window and the Partner's Details dialog, created after this
    // window; the first showing uses both.
    void attachWindows(Tloadingform& welcome, Tfrmeasyadditionalearner& partner);
    // What "Loan Analysis" and "Print Report" do.
    void setLoanAnalysisOpener(std::function<void()> open);
    void setPrintReportHandler(std::function<void()> print);

    const BudgetSheet& sheet() const { return m_document.sheet(); }
    BudgetSheet& sheet() { return m_document.sheet(); }
    const BudgetDetails& details() const { return m_document.details(); }
    const CategoryLists& categories() const { return m_document.categories(); }
    const LinkEntries& links() const { return m_links; }
    QString nameLine() const { return m_nameLine; }
    // The Summary page's expense chart, which the budget report prints.
    QWidget* summaryChart() const;
    // Whether the next Next lays out a new budget's rows.
    bool isNewBudget() const { return m_document.rowsToLayOut(); }
    bool isCompleted() const { return m_completed; }
    // Whether the first showing's start-up has run (to its end or to a stop).
    bool hasStarted() const { return m_started; }
    // 0 normally; 1 when the start-up ended the program for a missing file.
    int exitCode() const { return m_exitCode; }
    RecoveryKeeper* recovery() const { return m_recovery; }
    // The session is ending (the desktop logs out, the system shuts down):
    // the changes not yet saved go into the recovery copy at once, without a
    // word, so that the next start offers them back whatever ends the program.
    void keepChangesForNextStart();

    // Runs the budget recalculation and shows its outcome; returns whether
    // the action that ran it may go on (not after an error). The row the
    // user is still filling in is not complained of until it is left.
    bool runRecalculation(std::optional<RowInProgress> inProgress = std::nullopt);
    // Sets the name line of both charts from the first names.
    void setNameLine();

public slots:
    void FormShow();
    void pbnextClick();
    void pbpreviousClick();
    void PageControl1Change();
    void pbfinishClick();
    void pbmoreinfoClick();
    void pbmedia2Click();
    void pbmedia3Click();
    void pbmortgageClick();
    void pbprintClick();
    void rbcomparisonClick();
    void pbadditionalClick();
    void dbfirstnameExit();
    void cbfrequencyChange();
    void dbperpayExit();

signals:
    // The window has closed; the program ends.
    void closed();
    // The budget's texts changed after the start-up: a step was taken, taken
    // back or brought again, or a box of the details is being typed into.
    void budgetChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectParts();
    // Shows what the flow answers for the current page.
    void showView(const PageFlow::View& view);

    // Ends the program at start-up; the budget file stays as it is.
    void endWithoutSaving();
    // Shows the budget the start-up decided on and tells what went wrong in reading it.
    void showStartingBudget(WizardStartUp::Outcome outcome);
    void startRecovery(bool restored);
    // Whether the window may close after the closing save has failed.
    bool mayCloseUnsaved(const QString& error);
    // The first Next of a new budget: the default rows, as one step.
    bool layOutRows();
    void syncDetails();
    void detailsEdited();

    // What a step taken back or brought again needs of the window.
    void showRestoredDetails();
    void showChange(const ChangePlace& place);
    void forgetBoxTyping();

    Services& m_services;
    BudgetDocument m_document;
    LinkEntries m_links;
    PageFlow m_flow;
    QString m_nameLine = QStringLiteral("For:");

    bool m_startUpQueued = false;
    bool m_started = false;
    bool m_completed = false;
    bool m_ending = false;
    // Held while an undo shows its place, which recalculates once at the end.
    bool m_recalculationHeld = false;
    int m_exitCode = 0;

    Tloadingform* m_welcome = nullptr;
    Tfrmeasyadditionalearner* m_partner = nullptr;
    std::function<void()> m_openLoanAnalysis;
    std::function<void()> m_printReport;

    WizardBand* m_band = nullptr;
    WizardPages* m_pages = nullptr;
    WizardFooter* m_footer = nullptr;
    BudgetHistory* m_history = nullptr;
    RecoveryKeeper* m_recovery = nullptr;
    std::unique_ptr<BudgetFileGuard> m_budgetFile;
};
