#pragma once

#include "common/RegionalSettings.h"

#include <QHash>
#include <QString>
#include <optional>

namespace Cli {

// The regional settings of a --locale value; the system's when the option is
// not given. A name that no locale has is refused (every command alike), with
// the reason in `error`.
std::optional<RegionalSettings> regionalFromOption(const std::optional<QString>& name,
                                                   QString& error);
// The same for the --locale entry of a command's option values.
std::optional<RegionalSettings> regionalFromOption(const QHash<QString, QString>& values,
                                                   QString& error);

} // namespace Cli
