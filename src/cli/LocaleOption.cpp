/*
 * Maps the --locale option to RegionalSettings: the system's when absent, the named locale's when
 * QLocale knows it, otherwise an error.
 */
#include "cli/LocaleOption.h"

#include "cli/CommandLine.h"

#include <QLocale>

namespace Cli {

std::optional<RegionalSettings> regionalFromOption(const std::optional<QString>& name,
                                                   QString& error) {
    if (!name) {
        return RegionalSettings::system();
    }
    // QLocale takes a name it does not know for the C locale.
    const QLocale locale(*name);
    // "C" itself names the C locale, so only other names falling back to C are refused.
    if (locale.language() == QLocale::C && *name != QLatin1String("C")) {
        error = QStringLiteral("unknown locale '%1'").arg(*name);
        return std::nullopt;
    }
    return RegionalSettings::fromLocale(locale);
}

std::optional<RegionalSettings> regionalFromOption(const CommandLine& line, QString& error) {
    const QString locale = QStringLiteral("locale");
    // isSet separates a left-out option from a given value.
    return regionalFromOption(line.isSet(locale) ? std::optional(line.value(locale)) : std::nullopt,
                              error);
}

} // namespace Cli
