/*
 * Works out which words the shell may offer next, from the words already typed after the tool's
 * name. completionWords takes the first word as the command and, for "report", joins the next word
 * into one name such as "report budget" before looking it up with findCommand. awaitingValue then
 * checks whether the last option typed still wants a value: if it does, valueWords gives that
 * option's choices or a folder or file marker; if not, optionNames gives every long option of the
 * command. "help" completes to command names, and "help report" to report names.
 */
#include "cli/Completion.h"

#include "cli/CommandTable.h"

namespace Cli {

namespace {

// Each option is offered by the last of its names with "--" in front, and "--help" is added after
// all of them.
QStringList optionNames(const CommandDefinition& definition) {
    QStringList names;
    for (const CommandOption& o : definition.options) {
        names << QStringLiteral("--") + o.option.names().constLast();
    }
    return names << QStringLiteral("--help");
}

// The option whose value is still to come after `words`, if any.
const CommandOption* awaitingValue(const CommandDefinition& definition, const QStringList& words) {
    const CommandOption* awaiting = nullptr;
    for (const QString& word : words) {
        // An option was just seen: a lone "=" keeps it waiting, and any other word is its value
        // and ends the wait. So "--rate 5" and "--rate = 5" leave nothing awaited, while a line
        // ending in "--rate" or "--rate =" awaits the rate.
        if (awaiting) {
            // The shell splits --name=value at the '='.
            if (word != QLatin1String("=")) {
                awaiting = nullptr;
            }
            continue;
        }
        // Only a known long option with a non-empty value name starts a wait; unknown words and
        // flags are passed over.
        if (word.startsWith(QLatin1String("--"))) {
            const CommandOption* o = definition.find(word.mid(2));
            if (o && !o->option.valueName().isEmpty()) {
                awaiting = o;
            }
        }
    }
    return awaiting;
}

// Fixed choices come first; otherwise a value named "dir" or "file" gives the single word "@dir"
// or "@file", and any other value gives nothing.
QStringList valueWords(const CommandOption& o) {
    if (!o.choices.isEmpty()) {
        return o.choices;
    }
    const QString kind = o.option.valueName();
    if (kind == QLatin1String("dir") || kind == QLatin1String("file")) {
        return {QLatin1Char('@') + kind};
    }
    return {};
}

} // namespace

QStringList completionWords(const QStringList& typed, std::span<const Command> commands) {
    if (typed.isEmpty()) {
        return commandNames(commands) << QStringLiteral("--help") << QStringLiteral("--version");
    }
    const QString& command = typed.constFirst();
    QStringList words = typed.mid(1);
    if (command == helpCommand().name) {
        if (words.isEmpty()) {
            return commandNames(commands);
        }
        // Only the exact words "help report" complete further, to report names; anything else
        // after "help" gives nothing.
        return words == QStringList{reportCommand().name} ? reportNames() : QStringList();
    }
    QString name = command;
    if (command == reportCommand().name) {
        if (words.isEmpty()) {
            return reportNames() << QStringLiteral("--help");
        }
        // The report's word is taken off `words`, so that options are looked for only in the words
        // after it.
        name += QLatin1Char(' ') + words.takeFirst();
    }
    const auto definition = findCommand(commands, name);
    if (!definition) {
        return {};
    }
    if (const CommandOption* o = awaitingValue(*definition, words)) {
        return valueWords(*o);
    }
    return optionNames(*definition);
}

} // namespace Cli
