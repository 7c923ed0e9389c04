#include "app/StartUp.h"

#include "app/BudgetLock.h"
#include "app/DataFolderChoice.h"
#include "app/PrintWiring.h"
#include "app/SessionEnd.h"
#include "app/StartupProbe.h"
#include "app/Tfrmbanner.h"
#include "budget/Recalculation.h"
#include "common/Services.h"
#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageadditional.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/Tfrmmortgagecalculator.h"
#include "loanui/Tfrmstatementcheck.h"
#include "reports/ReportMemory.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/info/Tloadingform.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The budget as the Summary page recalculates it, for the loan windows, which
// know nothing of the wizard. An amount that cannot be read stops it as an
// error does: its totals are those of a budget cut short.
Tfrmbudgetloan::Budget budgetForLoan(const Tfrmmain& wizard, const RegionalSettings& regional) {
    const RecalcResult result = recalculate(wizard.sheet(), wizard.details(), regional);
    if (result.status != RecalcStatus::Complete) {
        return {result.message, {}, {}};
    }
    return {QString(), result.totals.totalIncome(), result.totals.totalExpenses()};
}

} // namespace

int runProgram(QApplication& app, Services& services, const DataFolders& folders) {
    const DataFolderChoice data = chooseDataFolder(services.dataDir, folders);
    if (!data.error.isEmpty()) {
        services.messages.error(data.error);
        return 1;
    }
    services.dataDir = data.dir;
    // Before anything of the budget is read or written.
    BudgetLock lock(services.dataDir);
    if (const QString held = lock.take(); !held.isEmpty()) {
        services.messages.show(MessageKind::Warning, held, MessageButtons::Ok, nullptr);
        return 1;
    }
    // A logout or shutdown ends the program at any moment, also inside a
    // dialog's loop: the changes go into the recovery copy, and the program
    // ends there and then, leaving the lock free and the budget file as it is.
    Tfrmmain* started = nullptr;
    const SessionEnd sessionEnd(
        app,
        [&started] {
            if (started) {
                started->keepChangesForNextStart();
            }
        },
        [&lock] {
            lock.release();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    // The installed menu entry and icon, for the desktop to put the windows with.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.fiscora.Dawnpath"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.fiscora.Dawnpath")));
    {
        Tfrmbanner splash;
        StartupProbe::watch(&splash);
        splash.exec();
    }
    // The application's title, which plain message boxes carry. Set as its
    // name, not its display name: on X11 Qt appends a display name to every
    // window caption ("Error — Fiscora - Dawnpath"), and the captions are ours.
    QApplication::setApplicationName(QStringLiteral("Fiscora - Dawnpath"));
    // The program ends when the wizard window has closed, not when the last
    // visible window goes (a failed save keeps the wizard open).
    QApplication::setQuitOnLastWindowClosed(false);

    // The long-lived windows, in this order; they live until the program ends.
    Tfrmmain wizard(services);
    started = &wizard;
    Tloadingform welcome(services);
    StartupProbe::watch(&welcome, "welcome window");
    Tfrmeasyadditionalearner partner(services);
    Tfrmmortgagecalculator calculator(services);
    Tfrmmortgageadditional additional(services);
    Tfrmmortgageamortisation amortisation(services);
    Tfrmbudgetloan budgetLoan(services);

    wizard.attachWindows(welcome, partner);
    calculator.setLoanWindows(&additional, &amortisation);
    calculator.setBudgetLoan(
        &budgetLoan, [&wizard, &services] { return budgetForLoan(wizard, services.regional); });
    wizard.setLoanAnalysisOpener([&calculator] { calculator.exec(); });
    // The report set-up's choices, kept from one report to the next while the program runs.
    ReportMemory reportMemory;
    // Made when the calculator first opens it, and kept with what it shows.
    std::unique_ptr<Tfrmstatementcheck> statementCheck;
    calculator.setStatementCheckOpener([&statementCheck, &services, &reportMemory] {
        if (!statementCheck) {
            statementCheck = std::make_unique<Tfrmstatementcheck>(services);
            PrintWiring::wireStatementCheckReport(services, reportMemory, *statementCheck);
        }
        statementCheck->exec();
    });
    PrintWiring::wireBudgetReport(services, reportMemory, wizard);
    PrintWiring::wireAmortisationReport(services, reportMemory, amortisation);
    PrintWiring::wireBudgetLoanReport(services, reportMemory, wizard, budgetLoan);
    QObject::connect(
        &wizard, &Tfrmmain::closed, &app, [&app, &wizard] { app.exit(wizard.exitCode()); },
        Qt::QueuedConnection);
    wizard.show();
    return app.exec();
}
