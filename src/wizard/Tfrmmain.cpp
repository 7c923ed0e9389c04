#include "wizard/Tfrmmain.h"

#include "budget/BudgetFile.h"
#include "budget/DataFileNames.h"
#include "budget/NameLine.h"
#include "common/Services.h"
#include "ui/HouseStyle.h"
#include "wizard/BasicDetailsPage.h"
#include "wizard/NextStepPage.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/WizardBand.h"
#include "wizard/WizardFooter.h"
#include "wizard/WizardLayout.h"
#include "wizard/grids/EntryGrid.h"
#include "wizard/info/OpenEntry.h"
#include "wizard/info/Tfrmcaution.h"
#include "wizard/info/Tfrmfinal.h"
#include "wizard/info/Tloadingform.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

QString missingFileMessage(const QString& name) {
    return QStringLiteral("The file %1 could not be found in the current directory.\n"
                          "Please locate the file and place in the same directory as this "
                          "program.\n\nThe program cannot continue.")
        .arg(name);
}

} // namespace

Tfrmmain::Tfrmmain(Services& services, QWidget* parent) : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Fiscora - Dawnpath"));
    setFixedSize(WizardLayout::kWidth, WizardLayout::kHeight);
    HouseStyle::centreOnScreen(this);
    m_band = new WizardBand(m_services.regional, this);
    connect(m_band, &WizardBand::moreInfoClicked, this, &Tfrmmain::pbmoreinfoClick);
    connect(m_band, &WizardBand::viewChosen, this, &Tfrmmain::rbcomparisonClick);
    buildPages();
    m_footer = new WizardFooter(this);
    connect(m_footer, &WizardFooter::previousClicked, this, &Tfrmmain::pbpreviousClick);
    connect(m_footer, &WizardFooter::saveAndExitClicked, this, &Tfrmmain::pbfinishClick);
    connect(m_footer, &WizardFooter::loanAnalysisClicked, this, &Tfrmmain::pbmortgageClick);
    connect(m_footer, &WizardFooter::printReportClicked, this, &Tfrmmain::pbprintClick);
    connect(m_footer, &WizardFooter::nextClicked, this, &Tfrmmain::pbnextClick);
    showView(m_flow.opening());
    syncDetails();
}

Tfrmmain::~Tfrmmain() = default;

void Tfrmmain::attachWindows(Tloadingform& welcome, Tfrmeasyadditionalearner& partner) {
    m_welcome = &welcome;
    m_partner = &partner;
    connect(m_partner, &Tfrmeasyadditionalearner::edited, this, &Tfrmmain::syncDetails);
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
    static constexpr const char* kQueued = "startUpQueued";
    if (!property(kQueued).toBool()) {
        setProperty(kQueued, true);
        // After the window is on screen, so the welcome window and the
        // questions appear over it.
        QTimer::singleShot(0, this, &Tfrmmain::FormShow);
    }
}

// --- start-up -------------------------------------------------------------

void Tfrmmain::FormShow() {
    for (int i = 0; i < m_pages->count(); ++i) {
        setTabShown(i, m_flow.isRevealed(m_flow.pageAt(i)));
    }

    if (!checkDataFile(DataFileNames::kCatalogue) || !checkDataFile(DataFileNames::kLinks)) {
        return;
    }
    const QString linksError = readLinksFile(dataPath(DataFileNames::kLinks), m_links);
    if (!linksError.isEmpty()) {
        // Going on without the links would also leave the catalogue unread;
        // end as for a missing file, so the saved budget stays as it is.
        m_services.messages.error(linksError, this);
        endWithoutSaving();
        return;
    }
    if (m_welcome) {
        m_welcome->setEntries(m_links.web[0], m_links.buttons[0], m_links.media[0]);
        m_welcome->exec();
    }
    m_nextStep->setMediaCaptions(m_links.buttons[1], m_links.buttons[2]);

    const bool keep = askKeepBudget();
    m_basic->setTypeChoiceEnabled(!keep);
    if (keep) {
        keepBudget();
    } else {
        m_newBudget = true;
    }
    m_basic->focusLastName();
    m_started = true;
}

bool Tfrmmain::checkDataFile(const QString& name) {
    if (m_services.dataDir.find(name)) {
        return true;
    }
    m_services.messages.error(missingFileMessage(name), this);
    endWithoutSaving();
    return false;
}

void Tfrmmain::endWithoutSaving() {
    m_ending = true;
    m_exitCode = 1;
    m_started = true;
    close();
}

bool Tfrmmain::askKeepBudget() {
    if (!m_services.dataDir.find(DataFileNames::kBudget)) {
        return false;
    }
    if (m_services.messages.askYesNo(MessageKind::Warning,
                                     QStringLiteral("Data has already been entered for this "
                                                    "Budget !\nDo you want to keep it ?"),
                                     this)) {
        return true;
    }
    // A stray Return must not clear the budget: No is the default answer.
    return !m_services.messages.askYesNoDefaultNo(
        MessageKind::Confirmation,
        QStringLiteral("Are you sure ? If you select Yes then ALL the data will be cleared !"),
        this);
}

void Tfrmmain::keepBudget() {
    m_newBudget = false;
    BudgetDetails read = m_details;
    const QString budgetPath = dataPath(DataFileNames::kBudget);
    const QString error = readBudgetFile(budgetPath, m_sheet, read);
    m_basic->showDetails(read);
    if (m_partner) {
        m_partner->showDetails(read);
    }
    syncDetails();
    sheetReloaded();
    if (!error.isEmpty()) {
        // The close saves over this file; keep what could not be read.
        QFile::remove(budgetPath + QStringLiteral(".bak"));
        QFile::copy(budgetPath, budgetPath + QStringLiteral(".bak"));
        m_services.messages.error(error, this);
        return;
    }
    const QString listsError =
        loadCategoryLists(dataPath(DataFileNames::kCatalogue), m_details.budgetType, m_categories);
    sheetReloaded();
    if (!listsError.isEmpty()) {
        m_services.messages.error(listsError, this);
        return;
    }
    runRecalculation();
    setNameLine();
}

QString Tfrmmain::dataPath(const QString& name) const {
    return m_services.dataDir.find(name).value_or(m_services.dataDir.resolve(name));
}

void Tfrmmain::syncDetails() {
    m_basic->readInto(m_details);
    if (m_partner) {
        m_partner->readInto(m_details);
    }
}

// --- recalculation and the name line ---------------------------------------

bool Tfrmmain::runRecalculation() {
    const RecalcResult result = recalculate(m_sheet, m_details, m_services.regional);
    switch (result.status) {
    case RecalcStatus::Complete:
        showTotals(result);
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
    m_nameLine = ::nameLine(m_details.firstName, m_details.partnerFirstName);
    showNameLine(m_nameLine);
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
    if (!m_partner || m_partner->exec() != QDialog::Accepted) {
        return;
    }
    setNameLine();
    runRecalculation();
}

// --- navigation -------------------------------------------------------------

bool Tfrmmain::loadCatalogue() {
    const QString path = dataPath(DataFileNames::kCatalogue);
    QString error = loadCategoryLists(path, m_details.budgetType, m_categories);
    if (error.isEmpty()) {
        error = placeDefaultRows(path, m_details.budgetType, m_details.payFrequency, m_sheet);
    }
    if (error.isEmpty()) {
        // The rows belong to this type now; another would be saved with them.
        m_basic->setTypeChoiceEnabled(false);
    }
    sheetReloaded();
    if (!error.isEmpty()) {
        m_services.messages.error(error, this);
        return false;
    }
    return true;
}

void Tfrmmain::pbnextClick() {
    if (m_newBudget ? !loadCatalogue() : !runRecalculation()) {
        return;
    }
    m_newBudget = false;

    const WizardPage current = currentPage();
    if (current == WizardPage::BasicDetails && m_basic->anyFieldEmpty()) {
        m_services.messages.information(
            QStringLiteral("You must enter something into all of the fields on this page before "
                           "continuing"),
            this);
        return;
    }
    const PageFlow::NextMove move = m_flow.next(current);
    if (move == PageFlow::NextMove::Finish) {
        {
            Tfrmfinal closing(m_services, m_links.web[2], m_links.web[3], this);
            closing.exec();
        }
        m_completed = true;
        close();
        return;
    }
    const WizardPage reached = *m_flow.advance(current);
    const int position = m_flow.positionOf(reached);
    if (move == PageFlow::NextMove::MoveSummary) {
        {
            // The move shifts the current tab; the page change runs once, for
            // the page reached.
            const QSignalBlocker blocker(m_pages);
            m_pages->tabBar()->moveTab(m_pages->indexOf(sheet(reached)), position);
            m_pages->setCurrentIndex(position);
        }
        PageControl1Change();
        return;
    }
    setTabShown(position, true);
    m_pages->setCurrentIndex(position);
}

void Tfrmmain::setTabShown(int position, bool shown) {
    // A hidden tab is disabled too: the tab bar's keys, Ctrl+Tab and the wheel
    // pass over disabled tabs but not over merely hidden ones.
    m_pages->setTabVisible(position, shown);
    m_pages->setTabEnabled(position, shown);
}

WizardPage Tfrmmain::currentPage() const {
    return m_flow.pageAt(m_pages->currentIndex());
}

QWidget* Tfrmmain::sheet(WizardPage page) const {
    return m_sheets[static_cast<std::size_t>(page)];
}

void Tfrmmain::pbpreviousClick() {
    if (const std::optional<WizardPage> before = m_flow.pageBefore(currentPage())) {
        m_pages->setCurrentIndex(m_flow.positionOf(*before));
    }
}

void Tfrmmain::PageControl1Change() {
    const WizardPage page = currentPage();
    showView(m_flow.view(page));
    if (page == WizardPage::LongTerm) {
        revealSummaryLine(SectionId::LongTerm);
    } else if (page == WizardPage::Savings) {
        revealSummaryLine(SectionId::Savings);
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
    Tfrmcaution caution(m_services, m_links.web[1], this);
    caution.exec();
}

void Tfrmmain::pbmedia2Click() {
    openMediaEntry(m_services, m_links.media[1], this);
}

void Tfrmmain::pbmedia3Click() {
    openMediaEntry(m_services, m_links.media[2], this);
}

// --- closing ------------------------------------------------------------------

void Tfrmmain::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        emit closed();
        return;
    }
    // Whatever takes the focus next, a cell being typed into is saved with it.
    for (EntryGrid* grid : m_grids) {
        grid->commitEditing();
    }
    if (!m_completed) {
        m_services.messages.information(
            QStringLiteral("You have not yet completed Fiscora - Dawnpath\n\nThe data you have "
                           "already entered will be saved.\n\nYou can return to Dawnpath and "
                           "complete it at any time."),
            this);
    }
    const QString error = writeBudgetFile(m_services.dataDir.pathForWriting(DataFileNames::kBudget),
                                          m_sheet, m_details);
    if (!error.isEmpty()) {
        m_services.messages.error(error, this);
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}
