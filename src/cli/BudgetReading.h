#pragma once

#include "budget/Recalculation.h"

#include <QString>
#include <optional>

class RegionalSettings;

namespace Cli {

// The saved budget (FCDPbudget.dpd) in `dir`, recalculated as the Summary page
// does. No value when the file is missing or cannot be read; `error` says why.
std::optional<RecalcResult>
recalculateSavedBudget(const QString& dir, const RegionalSettings& regional, QString& error);

} // namespace Cli
