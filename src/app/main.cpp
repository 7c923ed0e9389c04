/*
 * Entry point. It answers --help and --version before any QApplication exists. Otherwise it builds
 * the application, installs translations for the system locale, and gathers the platform services
 * that runProgram works with.
 */
#include "app/ProgramOptions.h"
#include "app/QtMessageSeam.h"
#include "app/StartUp.h"
#include "app/Translations.h"
#include "common/Services.h"
#include "reports/PlatformPrompts.h"
#include "ui/PlatformFilePrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>

int main(int argc, char** argv) {
    if (const auto answered = answerProgramOptions(argc, argv)) {
        return *answered;
    }
    QApplication app(argc, argv);
    installTranslations(app, QLocale::system());
    QtMessageSeam messages;
    const Clock clock;
    // dataDir starts default-constructed; runProgram replaces it with the chosen data folder.
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl& url) { return QDesktopServices::openUrl(url); },
                      .clock = clock,
                      .regional = RegionalSettings::system(),
                      .dataDir = DataDirectory(),
                      .reportPrompts = platformReportPrompts(),
                      .filePrompts = platformFilePrompts()};
    // Its return value, the wizard's exit code or 1 on a start-up failure, becomes the process
    // status.
    return runProgram(app, services);
}
