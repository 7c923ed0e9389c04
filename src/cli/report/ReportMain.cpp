// dawnpath-cli-report: the `report` command of dawnpath-cli, in a program of
// its own so that the other commands load no widget, chart or print library.
#include "cli/report/ReportCommand.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The reports measure fonts and draw charts: they need the widget
    // application, on the offscreen platform unless another is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return Cli::report(QCoreApplication::arguments().mid(1));
}
