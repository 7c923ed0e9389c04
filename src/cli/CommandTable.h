#pragma once

#include "cli/CommandLine.h"

#include <QList>
#include <QString>
#include <optional>

// What each command of dawnpath-cli takes, and the help that explains it.
namespace Cli {

CommandDefinition totalsCommand();
CommandDefinition loanCommand();
CommandDefinition featuresCommand();
CommandDefinition scheduleCommand();
CommandDefinition affordCommand();
CommandDefinition lenderCommand();
CommandDefinition checkStatementCommand();
CommandDefinition reportBudgetCommand();
CommandDefinition reportAmortisationCommand();

// A command by the name its help goes by ("loan", "report budget"); none for
// a name no command has. "report" alone is the list of reports.
std::optional<CommandDefinition> commandDefinition(const QString& name);

// The commands in the order the help lists them, with their one-line summary.
struct CommandEntry {
    QString name;
    QString summary;
};
QList<CommandEntry> commandList();
// The reports `report` writes, by the name that follows it.
QList<CommandEntry> reportList();

// The help of `report` without a report named.
QString reportHelp();

// Names and summaries in two columns, as the parser lays out its options.
QString entryTable(const QList<CommandEntry>& entries);

} // namespace Cli
