/*
 * Splits the arguments of `report` into a report name and that report's parsed CommandLine. When
 * help is printed or the arguments are refused, only an exit status comes back. line is set only
 * when parsing finished without answering.
 */
#include "cli/ReportArguments.h"

#include "cli/CommandTable.h"

namespace Cli {

ReportArguments readReportArguments(const QStringList& args) {
    const QString command = reportCommand().name;
    ReportArguments read;
    read.report = args.value(0);
    // Only the first word is tested for help; `report budget --help` reaches the report's own
    // parser.
    if (read.report == QLatin1String("-h") || read.report == QLatin1String("--help")) {
        read.status = printText(command, reportHelp());
        return read;
    }
    const auto definition = findReport(read.report);
    if (!definition) {
        const QString reports = alternatives(reportNames());
        const QString reason =
            args.isEmpty() ? QStringLiteral("name the report: %1").arg(reports)
                           : QStringLiteral("unknown report '%1': %2").arg(read.report, reports);
        read.status = refuseArguments(command, reason, command);
        return read;
    }
    CommandLine line(*definition);
    // parse returns a status when it answered itself, with help or a refusal.
    if (const auto done = line.parse(args.mid(1))) {
        read.status = *done;
    } else {
        read.line.emplace(std::move(line));
    }
    return read;
}

} // namespace Cli
