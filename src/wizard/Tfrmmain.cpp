#include "wizard/Tfrmmain.h"

#include "budget/DataFileNames.h"
#include "budget/NameLine.h"
#include "budget/RecoveryCopy.h"
#include "common/Services.h"
#include "ui/HouseStyle.h"
#include "wizard/BasicDetailsPage.h"
#include "wizard/BudgetFileGuard.h"
#include "wizard/NextStepPage.h"
#include "wizard/RecoveryKeeper.h"
#include "wizard/RecoveryPrompts.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/WizardBand.h"
#include "wizard/WizardFooter.h"
#include "wizard/WizardLayout.h"
#include "wizard/WizardPages.h"
#include "wizard/WizardStartUp.h"
#include "wizard/info/OpenEntry.h"
#include "wizard/info/Tfrmcaution.h"
#include "wizard/info/Tfrmfinal.h"
#include "wizard/undo/BudgetHistory.h"
#include "wizard/undo/ChangePlace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <utility>

Tfrmmain::Tfrmmain(Services& services, QWidget* parent) : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(tr("Fiscora - Dawnpath"));
    // A window of fixed size offers no maximise box that would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(WizardLayout::kWidth, WizardLayout::kHeight);
    HouseStyle::centreOnScreen(this);
    // Made from top to bottom, which is the order Tab takes through them.
    m_band = new WizardBand(m_services.regional, this);
    m_pages = new WizardPages(m_document, m_services.regional, this);
    m_footer = new WizardFooter(this);
    HouseStyle::frameKeyboardFocusIn(this);
    m_history = new BudgetHistory(m_document, this);
    m_recovery =
        new RecoveryKeeper(m_document.sheet(), m_document.details(), m_services.messages, this);
    m_budgetFile = std::make_unique<BudgetFileGuard>(m_services, this);
    connectParts();
    showView(m_flow.opening());
    syncDetails();
}

Tfrmmain::~Tfrmmain() {
    // The parts hold references to the sheet and the details, which go before
    // QWidget's destructor would delete them: a cell still being typed into
    // would be written into a sheet that is gone.
    delete m_recovery;
    delete m_history;
    delete m_pages;
}

void Tfrmmain::connectParts() {
    connect(m_band, &WizardBand::moreInfoClicked, this, &Tfrmmain::pbmoreinfoClick);
    connect(m_band, &WizardBand::viewChosen, this, &Tfrmmain::rbcomparisonClick);

    connect(m_pages, &WizardPages::pageChanged, this, &Tfrmmain::PageControl1Change);
    // Every cell the user makes current brings the totals and charts up to date.
    connect(m_pages, &WizardPages::cellSelected, this,
            [this](SectionId section, int row, int /*column*/) {
                runRecalculation(RowInProgress{section, row});
            });
    BasicDetailsPage* basic = m_pages->basic();
    connect(basic, &BasicDetailsPage::edited, this, &Tfrmmain::detailsEdited);
    connect(basic, &BasicDetailsPage::nameLeft, this, &Tfrmmain::dbfirstnameExit);
    connect(basic, &BasicDetailsPage::frequencyPicked, this, &Tfrmmain::cbfrequencyChange);
    connect(basic, &BasicDetailsPage::payLeft, this, &Tfrmmain::dbperpayExit);
    connect(basic, &BasicDetailsPage::partnerRequested, this, &Tfrmmain::pbadditionalClick);
    // The details become a step as the user leaves a box or picks.
    for (auto left : {&BasicDetailsPage::nameLeft, &BasicDetailsPage::frequencyPicked,
                      &BasicDetailsPage::payLeft, &BasicDetailsPage::typeChosen}) {
        connect(basic, left, m_history, &BudgetHistory::settleDetails);
    }
    connect(m_pages, &WizardPages::cellEdited, m_history, &BudgetHistory::recordCell);
    // Choices in one list merge into one step until the list is left.
    connect(m_pages, &WizardPages::cellSelected, m_history, &BudgetHistory::endChoice);
    connect(basic, &BasicDetailsPage::frequencyLeft, m_history, &BudgetHistory::endChoice);
    connect(m_history, &BudgetHistory::changed, this, &Tfrmmain::budgetChanged);
    connect(m_history, &BudgetHistory::aboutToMove, m_pages, &WizardPages::commitEditing);
    connect(m_history, &BudgetHistory::detailsSettled, this, &Tfrmmain::forgetBoxTyping);
    connect(m_history, &BudgetHistory::moved, this, &Tfrmmain::showChange);
    // After the pages, which show the Basic Details boxes first.
    connect(&m_document, &BudgetDocument::detailsChanged, this, &Tfrmmain::showRestoredDetails);
    connect(this, &Tfrmmain::budgetChanged, m_recovery, &RecoveryKeeper::changed);
    // Ctrl+Z and the redo keys anywhere in the window; Undo and Redo in the
    // grids' context menus.
    addAction(m_history->undoAction());
    addAction(m_history->redoAction());
    m_pages->addGridActions({m_history->undoAction(), m_history->redoAction()});
    connect(m_pages->nextStep(), &NextStepPage::media2Clicked, this, &Tfrmmain::pbmedia2Click);
    connect(m_pages->nextStep(), &NextStepPage::media3Clicked, this, &Tfrmmain::pbmedia3Click);

    connect(m_footer, &WizardFooter::previousClicked, this, &Tfrmmain::pbpreviousClick);
    connect(m_footer, &WizardFooter::saveAndExitClicked, this, &Tfrmmain::pbfinishClick);
    connect(m_footer, &WizardFooter::loanAnalysisClicked, this, &Tfrmmain::pbmortgageClick);
    connect(m_footer, &WizardFooter::printReportClicked, this, &Tfrmmain::pbprintClick);
    connect(m_footer, &WizardFooter::nextClicked, this, &Tfrmmain::pbnextClick);
}

QWidget* Tfrmmain::summaryChart() const {
    return m_pages->summaryChart();
}

void Tfrmmain::attachWindows(Tloadingform& welcome, Tfrmeasyadditionalearner& partner) {
    m_welcome = &welcome;
    m_partner = &partner;
    connect(m_partner, &Tfrmeasyadditionalearner::edited, this, &Tfrmmain::detailsEdited);
    syncDetails();
}

void Tfrmmain::setLoanAnalysisOpener(std::function<void()> open) {
    m_openLoanAnalysis = std::move(open);
}

void Tfrmmain::setPrintReportHandler(std::function<void()> print) {
    m_printReport = std::move(print);
}

void Tfrmmain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!std::exchange(m_startUpQueued, true)) {
        // After the window is on screen, so the welcome window and the
        // questions appear over it.
        QTimer::singleShot(0, this, &Tfrmmain::FormShow);
    }
}

// --- start-up -------------------------------------------------------------

void Tfrmmain::FormShow() {
    m_pages->showRevealed(m_flow);
    WizardStartUp::Outcome outcome =
        WizardStartUp(m_services, *m_budgetFile, this).run(m_welcome, m_document.details());
    if (outcome.budget == WizardStartUp::Budget::None) {
        endWithoutSaving();
        return;
    }
    m_links = std::move(outcome.links);
    m_pages->nextStep()->setMediaCaptions(m_links.firstNextStepCaption(),
                                          m_links.secondNextStepCaption());
    const bool restored = outcome.budget == WizardStartUp::Budget::Restored;
    showStartingBudget(std::move(outcome));
    startRecovery(restored);
    m_pages->basic()->focusLastName();
    // What was read is where the history starts, not a step of it.
    m_history->start();
    m_started = true;
}

void Tfrmmain::endWithoutSaving() {
    m_ending = true;
    m_exitCode = 1;
    m_started = true;
    close();
}

void Tfrmmain::showStartingBudget(WizardStartUp::Outcome outcome) {
    if (outcome.budget == WizardStartUp::Budget::New) {
        // The document is a new one still: its rows wait for its type, chosen
        // before the first Next.
        return;
    }
    m_document.setLayout({.sheet = std::move(outcome.sheet),
                          .categories = std::move(outcome.categories),
                          .rowsToLayOut = false});
    m_pages->basic()->showDetails(outcome.details);
    if (m_partner) {
        m_partner->showDetails(outcome.details);
    }
    syncDetails();
    for (const WizardStartUp::Notice& notice : outcome.notices) {
        m_services.messages.show(notice.kind, notice.text, MessageButtons::Ok, this);
    }
    if (outcome.whole) {
        runRecalculation();
        setNameLine();
    }
}

void Tfrmmain::startRecovery(bool restored) {
    // The budget as it stands now is the one saved, unless it came from a copy.
    std::optional<QByteArray> saved;
    if (!restored) {
        saved = RecoveryCopy::bytes(m_document.sheet(), m_document.details()).bytes;
    }
    m_recovery->start(m_services.dataDir.pathForWriting(DataFileNames::kRecovery), std::move(saved),
                      m_services.dataDir.pathForWriting(DataFileNames::kBudget));
}

void Tfrmmain::syncDetails() {
    BudgetDetails typed = m_document.details();
    m_pages->basic()->readInto(typed);
    if (m_partner) {
        m_partner->readInto(typed);
    }
    m_document.keepTypedDetails(typed);
}

void Tfrmmain::detailsEdited() {
    syncDetails();
    if (m_started) {
        emit budgetChanged();
    }
}

// --- recalculation and the name line ---------------------------------------

bool Tfrmmain::runRecalculation(std::optional<RowInProgress> inProgress) {
    if (m_recalculationHeld) {
        return true;
    }
    const RecalcResult result =
        recalculate(m_document.sheet(), m_document.details(), m_services.regional, inProgress);
    switch (result.status) {
    case RecalcStatus::Complete:
        m_pages->showTotals(result);
        m_band->showTotals(result.totals);
        return true;
    case RecalcStatus::InvalidAmount:
        m_services.messages.plain(result.message, this);
        return true;
    case RecalcStatus::Error:
        m_services.messages.error(result.message, this);
        return false;
    }
    return false;
}

void Tfrmmain::setNameLine() {
    m_nameLine = ::nameLine(m_document.details().firstName, m_document.details().partnerFirstName);
    m_band->setNameLine(m_nameLine);
    m_pages->setNameLine(m_nameLine);
}

void Tfrmmain::dbfirstnameExit() {
    setNameLine();
}

void Tfrmmain::cbfrequencyChange() {
    runRecalculation();
}

void Tfrmmain::dbperpayExit() {
    runRecalculation();
}

void Tfrmmain::rbcomparisonClick() {
    runRecalculation();
}

void Tfrmmain::pbadditionalClick() {
    if (!m_partner) {
        return;
    }
    m_history->settleDetails();
    const int result = m_partner->exec();
    // After Cancel the fields hold again what they held before: no step.
    m_history->settleDetails();
    if (result != QDialog::Accepted) {
        return;
    }
    setNameLine();
    runRecalculation();
}

// --- navigation -------------------------------------------------------------

bool Tfrmmain::layOutRows() {
    // Details typed just before are a step of their own.
    m_history->settleDetails();
    const RowLayout before = m_document.layout();
    RowLayout laidOut = before;
    const BudgetDetails& details = m_document.details();
    const QString path = dataFilePath(m_services.dataDir, DataFileNames::kCatalogue);
    QString error = loadCategoryLists(path, details.budgetType, laidOut.categories);
    if (error.isEmpty()) {
        error = placeDefaultRows(path, details.budgetType, details.payFrequency, laidOut.sheet);
    }
    // The rows belong to this type now, and another would be saved with them;
    // laid out again by the next Next when the catalogue failed.
    laidOut.rowsToLayOut = !error.isEmpty();
    m_document.setLayout(laidOut);
    m_history->recordLayout(before, laidOut, m_pages->currentPage());
    if (!error.isEmpty()) {
        m_services.messages.error(error, this);
        return false;
    }
    return true;
}

void Tfrmmain::pbnextClick() {
    if (m_document.rowsToLayOut() ? !layOutRows() : !runRecalculation()) {
        return;
    }

    const WizardPage current = m_pages->currentPage();
    if (current == WizardPage::BasicDetails && m_pages->basic()->anyFieldEmpty()) {
        m_services.messages.information(
            tr("You must enter something into all of the fields on this page before "
               "continuing"),
            this);
        return;
    }
    if (m_flow.next(current) == PageFlow::NextMove::Finish) {
        {
            Tfrmfinal closing(m_services, m_links.testimonialsLink(), m_links.clickHereLink(),
                              this);
            closing.exec();
        }
        m_completed = true;
        close();
        return;
    }
    // Next has just recalculated: the Summary it may reach is up to date.
    const QScopedValueRollback held(m_recalculationHeld, true);
    m_pages->showReached(*m_flow.advance(current), m_flow);
}

void Tfrmmain::pbpreviousClick() {
    if (const std::optional<WizardPage> before = m_flow.pageBefore(m_pages->currentPage())) {
        m_pages->select(*before);
    }
}

void Tfrmmain::PageControl1Change() {
    const WizardPage page = m_pages->currentPage();
    showView(m_flow.view(page));
    m_pages->revealSummaryLine(page);
    if (page == WizardPage::Summary && m_started) {
        // The Summary shows what was typed up to the moment it is looked at.
        m_pages->commitEditing();
        runRecalculation();
    }
}

void Tfrmmain::showView(const PageFlow::View& view) {
    m_band->show(view);
    m_footer->show(view);
}

// --- footer and band buttons ------------------------------------------------

void Tfrmmain::pbfinishClick() {
    close();
}

void Tfrmmain::pbmortgageClick() {
    if (m_openLoanAnalysis) {
        m_openLoanAnalysis();
    }
}

void Tfrmmain::pbprintClick() {
    if (m_printReport) {
        m_printReport();
    }
}

void Tfrmmain::pbmoreinfoClick() {
    Tfrmcaution caution(m_services, m_links.informationLink(), this);
    caution.exec();
}

void Tfrmmain::pbmedia2Click() {
    openMediaEntry(m_services, m_links.firstNextStepMedia(), this);
}

void Tfrmmain::pbmedia3Click() {
    openMediaEntry(m_services, m_links.secondNextStepMedia(), this);
}

// --- closing ------------------------------------------------------------------

void Tfrmmain::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        emit closed();
        return;
    }
    // Whatever takes the focus next, a cell being typed into is saved with it.
    m_pages->commitEditing();
    if (!m_completed) {
        m_services.messages.information(
            tr("You have not yet completed Fiscora - Dawnpath\n\nThe data you have "
               "already entered will be saved.\n\nYou can return to Dawnpath and "
               "complete it at any time."),
            this);
    }
    const QString error = m_budgetFile->save(m_document.sheet(), m_document.details());
    if (!error.isEmpty() && !mayCloseUnsaved(error)) {
        event->ignore();
        return;
    }
    m_recovery->stop();
    if (error.isEmpty()) {
        if (const QString reason = m_recovery->remove(); !reason.isEmpty()) {
            m_services.messages.show(
                MessageKind::Warning,
                tr("The budget was saved, but its recovery copy \"%1\" could not be "
                   "removed (%2). Answer No when Dawnpath offers to restore it.")
                    .arg(m_recovery->path(), reason),
                MessageButtons::Ok, this);
        }
    }
    // Nothing from before the save can be taken back.
    m_history->clear();
    event->accept();
    emit closed();
}

void Tfrmmain::keepChangesForNextStart() {
    if (!m_started || m_ending) {
        return;
    }
    m_pages->commitEditing();
    m_recovery->bringUpToDate();
}

bool Tfrmmain::mayCloseUnsaved(const QString& error) {
    // The copy the user is told of is the one on disk.
    const RecoveryKeeper::Loss loss = m_recovery->bringUpToDate();
    return RecoveryPrompts::closeWithoutSaving(m_services, error, loss, m_recovery->path(), this);
}

// --- undo and redo --------------------------------------------------------------

void Tfrmmain::showRestoredDetails() {
    if (m_partner) {
        m_partner->restoreDetails(m_document.details());
    }
    // What the boxes hold is what counts from here on.
    syncDetails();
}

void Tfrmmain::showChange(const ChangePlace& place) {
    {
        // Leaving a box and selecting the cell would each recalculate, and
        // each show an invalid amount's message: once, below, is enough.
        const QScopedValueRollback held(m_recalculationHeld, true);
        m_pages->showPlace(place);
    }
    if (place.box != DetailsBox::None) {
        setNameLine();
    }
    runRecalculation();
}

void Tfrmmain::forgetBoxTyping() {
    m_pages->basic()->forgetTyping();
    if (m_partner) {
        m_partner->forgetTyping();
    }
}
