/*
 * Runs the wizard's start-up in a fixed order. Both data files must exist and the links file must
 * read cleanly before the welcome window shows. A recovery copy is then offered, and the user is
 * asked about the saved budget only if no copy was restored. The budget file's state is remembered
 * on every path past that point. A kept or restored budget is then read together with its category
 * lists. Missing or unreadable data files are reported at once and leave the outcome's budget at
 * None. Problems in reading the budget are only collected as notices for the window to show later.
 */
#include "wizard/WizardStartUp.h"

#include "budget/DataFileNames.h"
#include "common/Services.h"
#include "wizard/BudgetFileGuard.h"
#include "wizard/RecoveryPrompts.h"
#include "wizard/info/Tloadingform.h"

#include <QCoreApplication>
#include <optional>

namespace {

QString missingFileMessage(const QString& name) {
    return QCoreApplication::translate(
               "Tfrmmain", "The file %1 could not be found in the current directory.\n"
                           "Please locate the file and place in the same directory as this "
                           "program.\n\nThe program cannot continue.")
        .arg(name);
}

} // namespace

// find() gives the path of a file that is present. Otherwise resolve() gives the path it would
// have, and resolve() is evaluated in both cases because it is an argument to value_or.
QString dataFilePath(const DataDirectory& dataDir, const QString& name) {
    return dataDir.find(name).value_or(dataDir.resolve(name));
}

WizardStartUp::WizardStartUp(Services& services, BudgetFileGuard& budgetFile, QWidget* window)
    : m_services(services), m_budgetFile(budgetFile), m_window(window) {}

WizardStartUp::Outcome WizardStartUp::run(Tloadingform* welcome, const BudgetDetails& details) {
    Outcome outcome;
    // The links file is checked only when the catalogue is present, so at most one missing-file
    // message is shown.
    if (!checkDataFile(DataFileNames::kCatalogue) || !checkDataFile(DataFileNames::kLinks)) {
        return outcome;
    }
    const QString linksError =
        readLinksFile(dataFilePath(m_services.dataDir, DataFileNames::kLinks), outcome.links);
    if (!linksError.isEmpty()) {
        // Going on without the links would also leave the catalogue unread;
        // end as for a missing file, so the saved budget stays as it is.
        m_services.messages.error(linksError, m_window);
        return outcome;
    }
    // The welcome window is optional; a null pointer skips it and the flow goes straight on to the
    // recovery copy.
    if (welcome) {
        const LinkEntries& links = outcome.links;
        welcome->setEntries(links.welcomeLink(), links.welcomeMediaCaption(), links.welcomeMedia());
        welcome->exec();
    }

    // A copy restored stands for the kept budget; the budget file stays as it
    // is until the closing save.
    std::optional<QString> restored;
    if (const auto copy = m_services.dataDir.find(DataFileNames::kRecovery)) {
        restored = RecoveryPrompts::offerCopy(m_services, *copy, m_window);
    }
    // Because of the short-circuit, a restored copy skips both keep-or-clear questions.
    const bool keep = restored || askKeepBudget();
    // The file the closing save may replace, as it is before anything is read.
    m_budgetFile.remember();
    // A new budget reads nothing, so sheet, details and categories stay default and whole stays
    // false.
    if (!keep) {
        outcome.budget = Budget::New;
        return outcome;
    }
    outcome.budget = restored ? Budget::Restored : Budget::Kept;
    outcome.details = details;
    // The restored copy's path takes precedence over the budget file's.
    readBudget(restored.value_or(dataFilePath(m_services.dataDir, DataFileNames::kBudget)),
               outcome);
    return outcome;
}

bool WizardStartUp::checkDataFile(const QString& name) {
    if (m_services.dataDir.find(name)) {
        return true;
    }
    m_services.messages.error(missingFileMessage(name), m_window);
    return false;
}

// Without a budget file there is nothing to keep, and a warning shows only when the guard explains
// why. Yes to the first question keeps the budget. No leads to a confirmation, and only Yes there
// clears it, returning false.
bool WizardStartUp::askKeepBudget() {
    if (!m_services.dataDir.find(DataFileNames::kBudget)) {
        if (const QString why = m_budgetFile.notAFileMessage(); !why.isEmpty()) {
            m_services.messages.show(MessageKind::Warning, why, MessageButtons::Ok, m_window);
        }
        return false;
    }
    if (m_services.messages.askYesNo(
            MessageKind::Warning,
            QCoreApplication::translate("Tfrmmain", "Data has already been entered for this "
                                                    "Budget !\nDo you want to keep it ?"),
            m_window)) {
        return true;
    }
    // A stray Return must not clear the budget: No is the default answer.
    return !m_services.messages.askYesNoDefaultNo(
        MessageKind::Confirmation,
        QCoreApplication::translate(
            "Tfrmmain", "Are you sure ? If you select Yes then ALL the data will be cleared !"),
        m_window);
}

// The guard's message is recorded even when reading goes on. A stopped read leaves whole false and
// loads no category lists. The lists are loaded for the budget type just read into
// outcome.details, so they must follow the file read. whole becomes true only when both the file
// read and the lists succeed.
void WizardStartUp::readBudget(const QString& path, Outcome& outcome) {
    const BudgetFileGuard::Read read = m_budgetFile.read(path, outcome.sheet, outcome.details);
    if (!read.message.isEmpty()) {
        outcome.notices.append({read.kind, read.message});
    }
    if (read.stopped) {
        return;
    }
    const QString listsError =
        loadCategoryLists(dataFilePath(m_services.dataDir, DataFileNames::kCatalogue),
                          outcome.details.budgetType, outcome.categories);
    if (!listsError.isEmpty()) {
        outcome.notices.append({MessageKind::Error, listsError});
        return;
    }
    outcome.whole = true;
}
