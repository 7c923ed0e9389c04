/*
 * Wraps QCommandLineParser for a single command. The constructor registers each defined option
 * plus the help option, and parse reads the arguments and decides whether the command ends there;
 * the readers are meant to be used after parse returns none. Each reader first looks the name up
 * in the definition, so a name the command lacks reads as not set and empty. Help and refusal
 * messages name the tool by kProgram and the command by its definition.
 */
#include "cli/CommandLine.h"

#include "cli/StandardOutput.h"

#include <QTextStream>

namespace Cli {

const CommandOption* CommandDefinition::find(const QString& name) const {
    for (const CommandOption& o : options) {
        // Every name of an option is searched, so any alias finds it, and the first option that
        // matches is returned.
        if (o.option.names().contains(name)) {
            return &o;
        }
    }
    return nullptr;
}

QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Show this help and exit."));
}

CommandLine::CommandLine(CommandDefinition definition)
    : m_definition(std::move(definition)), m_parser(std::make_unique<QCommandLineParser>()),
      m_help(helpOption()) {
    m_parser->setApplicationDescription(m_definition.description);
    for (const CommandOption& o : m_definition.options) {
        m_parser->addOption(o.option);
    }
    m_parser->addOption(m_help);
}

std::optional<int> CommandLine::parse(const QStringList& args) {
    // The parser skips the first argument, the program's own name.
    const bool parsed = m_parser->parse(QStringList{kProgram} + args);
    // Asked for, the help is given even beside a mistake.
    if (m_parser->isSet(m_help)) {
        return printText(m_definition.messagePrefix(), helpText());
    }
    if (!parsed) {
        return refuse(m_parser->errorText());
    }
    if (!m_parser->positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("unexpected argument '%1'")
                          .arg(m_parser->positionalArguments().constFirst()));
    }
    for (const CommandOption& o : m_definition.options) {
        const QString& name = o.option.names().constFirst();
        // value() gives the default when the option is left out, so a choice option that has no
        // default and is not given is refused here.
        if (!o.choices.isEmpty() && !o.choices.contains(value(name))) {
            return refuse(QStringLiteral("--%1 must be %2").arg(name, alternatives(o.choices)));
        }
    }
    return std::nullopt;
}

bool CommandLine::isSet(const QString& name) const {
    // A name the definition lacks gives false without asking the parser.
    return m_definition.find(name) && m_parser->isSet(name);
}

QString CommandLine::value(const QString& name) const {
    return m_definition.find(name) ? m_parser->value(name) : QString();
}

QStringList CommandLine::values(const QString& name) const {
    return m_definition.find(name) ? m_parser->values(name) : QStringList();
}

int CommandLine::choice(const QString& name) const {
    const CommandOption* o = m_definition.find(name);
    // The result is -1 when the option is unknown or its value is not one of the choices; after a
    // successful parse, a choice option's value is always one of them.
    return o ? int(o->choices.indexOf(value(name))) : -1;
}

QString CommandLine::helpText() const {
    // The parser's usage line names the program as it was started and leaves
    // the command out.
    QString text = m_parser->helpText();
    text.replace(
        0, text.indexOf(QLatin1Char('\n')),
        QStringLiteral("Usage: %1 %2 %3").arg(kProgram, m_definition.name, m_definition.synopsis));
    if (!m_definition.epilogue.isEmpty()) {
        text += QLatin1Char('\n') + m_definition.epilogue;
    }
    return text;
}

int CommandLine::refuse(const QString& reason) const {
    return refuseArguments(m_definition.messagePrefix(), reason, m_definition.name);
}

QString alternatives(const QStringList& choices) {
    // One choice is returned as it is, and an empty list gives an empty string. {"csv","json"}
    // gives "csv or json", and three choices give "a, b or c".
    if (choices.size() < 2) {
        return choices.value(0);
    }
    return choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           choices.constLast();
}

int printText(const QString& command, const QString& text) {
    return printOut(command, text.toUtf8());
}

int refuseArguments(const QString& command, const QString& reason, const QString& helpTopic) {
    const QString help =
        helpTopic.isEmpty() ? QStringLiteral("--help") : QStringLiteral("help ") + helpTopic;
    QTextStream(stderr) << command << ": " << reason << '\n'
                        << "Run '" << kProgram << ' ' << help << "' for the usage.\n";
    return 2;
}

} // namespace Cli
