#pragma once

#include "cli/CommandLine.h"

#include <QList>
#include <QString>
#include <optional>
#include <span>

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

// "report" and "help" as the list of commands shows them.
CommandDefinition reportCommand();
CommandDefinition helpCommand();

// A command of the tool: what it takes and says in its help, and what runs it.
// The tool's one table of these gives the list in its help, the names its
// completion offers and what each name runs.
struct Command {
    CommandDefinition (*definition)();
    int (*run)(const QStringList& args);
};

// A command of `commands` or a report by the name its help goes by ("loan",
// "report budget"); none for a name no command has.
std::optional<CommandDefinition> findCommand(std::span<const Command> commands,
                                             const QString& name);

// A report `report` writes by the word after "report" ("budget"); none for a
// name no report has. The reports run in a program of their own.
std::optional<CommandDefinition> findReport(const QString& report);

// The names of `commands`, and of the reports by the word after "report".
QStringList commandNames(std::span<const Command> commands);
QStringList reportNames();

// The list of commands or of reports: names and summaries in two columns, as
// the parser lays out its options.
QString commandTable(std::span<const Command> commands);
QString reportTable();

// The help of `report` without a report named.
QString reportHelp();

} // namespace Cli
