#pragma once

#include "common/RegionalSettings.h"

#include <QString>
#include <optional>

namespace Cli {

class CommandLine;

// The regional settings of a --locale value; the system's when the option is
// not given. A name that no locale has is refused (every command alike), with
// the reason in `error`.
std::optional<RegionalSettings> regionalFromOption(const std::optional<QString>& name,
                                                   QString& error);
// The same for the --locale of a command's parsed arguments.
std::optional<RegionalSettings> regionalFromOption(const CommandLine& line, QString& error);

} // namespace Cli
