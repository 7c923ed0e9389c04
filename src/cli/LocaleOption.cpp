#include "cli/LocaleOption.h"

#include <QLocale>

namespace Cli {

std::optional<RegionalSettings> regionalFromOption(const std::optional<QString>& name,
                                                   QString& error) {
    if (!name) {
        return RegionalSettings::system();
    }
    // QLocale takes a name it does not know for the C locale.
    const QLocale locale(*name);
    if (locale.language() == QLocale::C && *name != QLatin1String("C")) {
        error = QStringLiteral("unknown locale '%1'").arg(*name);
        return std::nullopt;
    }
    return RegionalSettings::fromLocale(locale);
}

std::optional<RegionalSettings> regionalFromOption(const QHash<QString, QString>& values,
                                                   QString& error) {
    const auto found = values.constFind(QStringLiteral("--locale"));
    return regionalFromOption(found == values.cend() ? std::nullopt : std::optional(*found), error);
}

} // namespace Cli
