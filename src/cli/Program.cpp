/*
 * The command-line tool's entry point. runProgram parses only the tool's own help and version
 * options, then hands every later word to a command. Its first positional word is matched against
 * kCommands, and that command runs with the remaining words. The same table feeds the help
 * listing, `help COMMAND` and the hidden __complete word used by shell completion. Options after
 * the command stay positional, so each command parses its own.
 */
#include "cli/Program.h"

#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/Completion.h"
#include "cli/ReportForward.h"

#include <QCommandLineParser>

namespace Cli {

namespace {

// Asked by the shell's completion (packaging/bash-completion), so not in the help.
const QString kCompletion = QStringLiteral("__complete");

// Declared ahead because kCommands names help before its definition.
int help(const QStringList& topic);

// Every command the tool runs, in the order its help lists them.
const Command kCommands[] = {
    {totalsCommand, totals},
    {loanCommand, loan},
    {featuresCommand, features},
    {scheduleCommand, schedule},
    {affordCommand, afford},
    {lenderCommand, lender},
    {checkStatementCommand, checkStatement},
    {reportCommand, forwardReport},
    {helpCommand, help},
};

QCommandLineOption versionOption() {
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              QStringLiteral("Show the version and exit."));
}

// The tool's own options, before any command.
void describeTool(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Fiscora - Dawnpath's budget and loan calculations for scripts: the yearly\n"
        "totals of a saved budget, the loan calculator, the additional loan features,\n"
        "the amortisation schedule, the budget set against a loan, a loan worked out\n"
        "as lenders do, a loan statement's interest checked, and the printed reports\n"
        "as PDF."));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    // What follows the command is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

QString programHelp() {
    QCommandLineParser parser;
    describeTool(parser);
    QString text = parser.helpText();
    // Qt's generated help starts with its own usage line; everything before the first newline is
    // replaced by one that shows the command slot.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: %1 [options] COMMAND [command options]").arg(kProgram));
    return text + QStringLiteral("\nCommands:\n") + commandTable(kCommands) +
           QStringLiteral("\nRun '%1 help COMMAND' or '%1 COMMAND --help' for the\n"
                          "options of a command.\n")
               .arg(kProgram);
}

// help [COMMAND]: the help of the tool, of a command or of a report.
int help(const QStringList& topic) {
    // Words are joined, so `help loan extra` looks up "loan extra" and is refused with that whole
    // text.
    const QString name = topic.join(QLatin1Char(' '));
    if (topic.isEmpty()) {
        return printText(kProgram, programHelp());
    }
    // report is checked first because its help comes from reportHelp() rather than a CommandLine
    // built from a definition.
    if (name == reportCommand().name) {
        return printText(kProgram, reportHelp());
    }
    if (const auto definition = findCommand(kCommands, name)) {
        return printText(kProgram, CommandLine(*definition).helpText());
    }
    // An unknown topic is refused under help's own name.
    return refuseArguments(helpCommand().name, QStringLiteral("no command '%1'").arg(name),
                           QString());
}

} // namespace

int runProgram(const QStringList& args) {
    QCommandLineParser parser;
    describeTool(parser);
    // The program name is prepended because QCommandLineParser takes the first element as the
    // application's name.
    const bool parsed = parser.parse(QStringList{kProgram} + args);
    // Help is checked before the parse result, so `--help` still prints even alongside an unknown
    // option.
    if (parser.isSet(QStringLiteral("help"))) {
        return printText(kProgram, programHelp());
    }
    if (!parsed) {
        return refuseArguments(kProgram, parser.errorText(), QString());
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return printText(kProgram,
                         QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(DAWNPATH_VERSION)));
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        return refuseArguments(kProgram, QStringLiteral("no command given"), QString());
    }
    const QString& name = words.constFirst();
    const QStringList rest = words.mid(1);
    // The completion word is tested before the table because it is not a command in kCommands.
    if (name == kCompletion) {
        const QStringList candidates = completionWords(rest, kCommands);
        return printText(kProgram, candidates.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    // The first command whose name matches exactly runs; its return value is the exit status.
    for (const Command& command : kCommands) {
        if (command.definition().name == name) {
            return command.run(rest);
        }
    }
    return refuseArguments(kProgram, QStringLiteral("unknown command '%1'").arg(name), QString());
}

} // namespace Cli
