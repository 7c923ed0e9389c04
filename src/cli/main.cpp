#include "cli/Commands.h"

#include <QApplication>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>

namespace {

int usage() {
    QTextStream(stderr) << "usage: dawnpath-cli totals|loan|features|schedule|report [options]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The reports measure fonts and draw charts: they need the widget
    // application, on the offscreen platform unless another is asked for.
    const bool widgets = argc > 1 && qstrcmp(argv[1], "report") == 0;
    if (widgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        return usage();
    }
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {QStringLiteral("totals"), Cli::totals},     {QStringLiteral("loan"), Cli::loan},
        {QStringLiteral("features"), Cli::features}, {QStringLiteral("schedule"), Cli::schedule},
        {QStringLiteral("report"), Cli::report},
    };
    const auto found = commands.find(args.first());
    if (found == commands.end()) {
        return usage();
    }
    return found->second(args.mid(1));
}
