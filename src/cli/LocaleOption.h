#pragma once

#include "common/RegionalSettings.h"

#include <QString>
#include <optional>

namespace Cli {

// The regional settings of a --locale value; the system's when the option is
// not given. A name that no locale has is refused (every command alike), with
// the reason in `error`.
std::optional<RegionalSettings> regionalFromOption(const std::optional<QString>& name,
                                                   QString& error);

} // namespace Cli
