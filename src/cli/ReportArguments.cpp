#include "cli/ReportArguments.h"

#include "cli/CommandTable.h"

namespace Cli {

ReportArguments readReportArguments(const QStringList& args) {
    const QString command = QStringLiteral("report");
    ReportArguments read;
    read.report = args.value(0);
    if (read.report == QLatin1String("-h") || read.report == QLatin1String("--help")) {
        read.status = printText(command, reportHelp());
        return read;
    }
    const bool named = !read.report.isEmpty() && !read.report.contains(QLatin1Char(' '));
    const auto definition =
        named ? commandDefinition(command + QLatin1Char(' ') + read.report) : std::nullopt;
    if (!definition) {
        const QString reason =
            args.isEmpty()
                ? QStringLiteral("name the report: budget or amortisation")
                : QStringLiteral("unknown report '%1': budget or amortisation").arg(read.report);
        read.status = refuseArguments(command, reason, command);
        return read;
    }
    CommandLine line(*definition);
    if (const auto done = line.parse(args.mid(1))) {
        read.status = *done;
    } else {
        read.line.emplace(std::move(line));
    }
    return read;
}

} // namespace Cli
