#pragma once

#include "cli/CommandLine.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Cli {

// The arguments of `report`: the first names the report, the rest are its options.
struct ReportArguments {
    QString report;                  // the report's name: "budget", "amortisation"
    std::optional<CommandLine> line; // parsed, when the report is to be written
    int status = 0;                  // without a line: the exit status the command ends with
};

// Reads them; help asked for is printed, unusable arguments are refused.
ReportArguments readReportArguments(const QStringList& args);

} // namespace Cli
