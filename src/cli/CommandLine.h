#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Cli {

// The tool's name as its help and messages give it, wherever it was started from.
inline const QString kProgram = QStringLiteral("dawnpath-cli");

// One option of a command as the parser takes it, with the values it allows.
struct CommandOption {
    QCommandLineOption option;
    // The only values allowed, in the order of their meaning; empty for any text.
    QStringList choices = {};
};

// A command: its name, its options and the texts of its help.
struct CommandDefinition {
    QString name;        // as typed after the tool's name: "loan", "report budget"
    QString synopsis;    // what follows the name in the usage line
    QString summary;     // one line for the list of commands
    QString description; // what it does and prints, lines of at most 79 characters
    QString epilogue;    // after the options: the exit statuses
    QList<CommandOption> options;

    const CommandOption* find(const QString& name) const;
    // The first word of the name, which the command's messages start with.
    QString messagePrefix() const { return name.section(QLatin1Char(' '), 0, 0); }
};

// The arguments of one command, read by QCommandLineParser.
class CommandLine {
public:
    explicit CommandLine(CommandDefinition definition);

    // Reads the arguments after the command's name. When the command ends
    // here, returns its exit status: 0 after the help asked for, 2 for
    // unusable arguments (the parser's reason on standard error). Otherwise
    // the options are ready to read.
    std::optional<int> parse(const QStringList& args);

    bool isSet(const QString& name) const;
    // The value given, else the option's default; empty for an option the
    // command does not have.
    QString value(const QString& name) const;
    // Every value of an option that may be given again, in the order given.
    QStringList values(const QString& name) const;
    // The position of the value among the option's choices.
    int choice(const QString& name) const;

    const CommandDefinition& definition() const { return m_definition; }
    QString helpText() const;

private:
    int refuse(const QString& reason) const;

    CommandDefinition m_definition;
    std::unique_ptr<QCommandLineParser> m_parser;
    QCommandLineOption m_help;
};

// The help option every command has.
QCommandLineOption helpOption();

// "a, b or c", as the choices read in a message.
QString alternatives(const QStringList& choices);

// Prints a text asked for (help, the version) to standard output; the exit
// status, 1 when it cannot be written.
int printText(const QString& command, const QString& text);

// Unusable arguments of `command`: the reason and where to read the usage go
// to standard error. Returns 2.
int refuseArguments(const QString& command, const QString& reason, const QString& helpTopic);

} // namespace Cli
