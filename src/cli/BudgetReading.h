#pragma once

#include "budget/ReadGaps.h"
#include "budget/Recalculation.h"

#include <QString>
#include <optional>

class RegionalSettings;

namespace Cli {

class CommandLine;

// The folder of the saved budget: --dir when given, otherwise where the
// program works (the current folder when it holds the data files, else the
// per-user folder).
QString savedBudgetFolder(const CommandLine& line);

// The saved budget (FCDPbudget.dpd) in `dir`, recalculated as the Summary page
// does. No value when the file is missing or cannot be read; `error` says why.
// `warning` says what of the file was passed over, empty when nothing was.
std::optional<RecalcResult> recalculateSavedBudget(const QString& dir,
                                                   const RegionalSettings& regional, QString& error,
                                                   QString& warning);

// "warning: not all of ... was read. ..." for what reading `path` passed over.
QString gapsWarning(const QString& path, const ReadGaps& gaps);

// Why the saved budget cannot be found in `dir`: missing, or not a regular file.
QString missingBudgetMessage(const QString& dir);

} // namespace Cli
