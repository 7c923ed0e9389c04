#include "app/StartUp.h"

#include "app/BudgetLock.h"
#include "app/DataFolderChoice.h"
#include "app/LoanWindows.h"
#include "app/PrintWiring.h"
#include "app/SessionEnd.h"
#include "app/StartupProbe.h"
#include "app/Tfrmbanner.h"
#include "common/Services.h"
#include "reports/ReportMemory.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/info/Tloadingform.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

    // The windows every run needs; they live until the program ends. The
    // others are made when first opened.
    Tfrmmain wizard(services);
    started = &wizard;
    Tloadingform welcome(services);
    StartupProbe::watch(&welcome, "welcome window");
    Tfrmeasyadditionalearner partner(services);
    wizard.attachWindows(welcome, partner);

    // The report set-up's choices, kept from one report to the next while the program runs.
    ReportMemory reportMemory;
    PrintWiring::wireBudgetReport(services, reportMemory, wizard);
    std::unique_ptr<LoanWindows> loanWindows;
    wizard.setLoanAnalysisOpener([&loanWindows, &services, &reportMemory, &wizard] {
        if (!loanWindows) {
            loanWindows = std::make_unique<LoanWindows>(services, reportMemory, wizard);
        }
        loanWindows->openCalculator();
    });
    QObject::connect(
        &wizard, &Tfrmmain::closed, &app, [&app, &wizard] { app.exit(wizard.exitCode()); },
        Qt::QueuedConnection);
    wizard.show();
    return app.exec();
}
