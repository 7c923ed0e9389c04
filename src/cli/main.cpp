#include "cli/Commands.h"
#include "cli/ReportForward.h"

#include <QCoreApplication>
#include <QTextStream>
#include <functional>
#include <map>

namespace {

int usage() {
    QTextStream(stderr)
        << "usage: dawnpath-cli totals|loan|features|schedule|afford|report [options]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        return usage();
    }
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {QStringLiteral("totals"), Cli::totals},        {QStringLiteral("loan"), Cli::loan},
        {QStringLiteral("features"), Cli::features},    {QStringLiteral("schedule"), Cli::schedule},
        {QStringLiteral("report"), Cli::forwardReport}, {QStringLiteral("afford"), Cli::afford},
    };
    const auto found = commands.find(args.first());
    if (found == commands.end()) {
        return usage();
    }
    return found->second(args.mid(1));
}
