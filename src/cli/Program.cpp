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

QString programHelp(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: %1 [options] COMMAND [command options]").arg(kProgram));
    return text + QStringLiteral("\nCommands:\n") + entryTable(commandList()) +
           QStringLiteral("\nRun '%1 help COMMAND' or '%1 COMMAND --help' for the\n"
                          "options of a command.\n")
               .arg(kProgram);
}

// help [COMMAND]: the help of the tool, of a command or of a report.
int help(const QStringList& topic, const QCommandLineParser& parser) {
    const QString name = topic.join(QLatin1Char(' '));
    if (topic.isEmpty()) {
        return printText(kProgram, programHelp(parser));
    }
    if (name == QLatin1String("report")) {
        return printText(kProgram, reportHelp());
    }
    if (const auto definition = commandDefinition(name)) {
        return printText(kProgram, CommandLine(*definition).helpText());
    }
    return refuseArguments(QStringLiteral("help"), QStringLiteral("no command '%1'").arg(name),
                           QString());
}

} // namespace

int runProgram(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fiscora - Dawnpath's budget and loan calculations for scripts: the yearly\n"
        "totals of a saved budget, the loan calculator, the additional loan features,\n"
        "the amortisation schedule, the budget set against a loan, a loan worked out\n"
        "as lenders do, a loan statement's interest checked, and the printed reports\n"
        "as PDF."));
    const QCommandLineOption helpAsked = helpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(helpAsked);
    parser.addOption(version);
    // What follows the command is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const bool parsed = parser.parse(QStringList{kProgram} + args);
    if (parser.isSet(helpAsked)) {
        return printText(kProgram, programHelp(parser));
    }
    if (!parsed) {
        return refuseArguments(kProgram, parser.errorText(), QString());
    }
    if (parser.isSet(version)) {
        return printText(kProgram,
                         QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(DAWNPATH_VERSION)));
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        return refuseArguments(kProgram, QStringLiteral("no command given"), QString());
    }
    const QString& command = words.constFirst();
    const QStringList rest = words.mid(1);
    if (command == QLatin1String("help")) {
        return help(rest, parser);
    }
    if (command == kCompletion) {
        const QStringList candidates = completionWords(rest);
        return printText(kProgram, candidates.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    const std::pair<const char*, int (*)(const QStringList&)> commands[] = {
        {"totals", totals},
        {"loan", loan},
        {"features", features},
        {"schedule", schedule},
        {"afford", afford},
        {"lender", lender},
        {"check-statement", checkStatement},
        {"report", forwardReport},
    };
    for (const auto& [name, run] : commands) {
        if (command == QLatin1String(name)) {
            return run(rest);
        }
    }
    return refuseArguments(kProgram, QStringLiteral("unknown command '%1'").arg(command),
                           QString());
}

} // namespace Cli
