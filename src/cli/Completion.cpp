#include "cli/Completion.h"

#include "cli/CommandTable.h"

namespace Cli {

namespace {

QStringList entryNames(const QList<CommandEntry>& entries) {
    QStringList names;
    for (const CommandEntry& e : entries) {
        names << e.name;
    }
    return names;
}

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
        if (awaiting) {
            // The shell splits --name=value at the '='.
            if (word != QLatin1String("=")) {
                awaiting = nullptr;
            }
            continue;
        }
        if (word.startsWith(QLatin1String("--"))) {
            const CommandOption* o = definition.find(word.mid(2));
            if (o && !o->option.valueName().isEmpty()) {
                awaiting = o;
            }
        }
    }
    return awaiting;
}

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

QStringList completionWords(const QStringList& typed) {
    if (typed.isEmpty()) {
        return entryNames(commandList()) << QStringLiteral("--help") << QStringLiteral("--version");
    }
    const QString& command = typed.constFirst();
    QStringList words = typed.mid(1);
    if (command == QLatin1String("help")) {
        if (words.isEmpty()) {
            return entryNames(commandList());
        }
        return words == QStringList{QStringLiteral("report")} ? entryNames(reportList())
                                                              : QStringList();
    }
    QString name = command;
    if (command == QLatin1String("report")) {
        if (words.isEmpty()) {
            return entryNames(reportList()) << QStringLiteral("--help");
        }
        name += QLatin1Char(' ') + words.takeFirst();
    }
    const auto definition = commandDefinition(name);
    if (!definition) {
        return {};
    }
    if (const CommandOption* o = awaitingValue(*definition, words)) {
        return valueWords(*o);
    }
    return optionNames(*definition);
}

} // namespace Cli
