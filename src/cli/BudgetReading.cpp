#include "cli/BudgetReading.h"

#include "budget/DataFileNames.h"
#include "budget/FileTotals.h"
#include "common/DataDirectory.h"

namespace Cli {

std::optional<RecalcResult>
recalculateSavedBudget(const QString& dir, const RegionalSettings& regional, QString& error) {
    const DataDirectory data(dir);
    const auto path = data.find(DataFileNames::kBudget);
    if (!path) {
        error = QStringLiteral("Cannot find file \"%1\" in \"%2\".")
                    .arg(QString(DataFileNames::kBudget), data.path());
        return std::nullopt;
    }
    FileTotals read = fileTotals(*path, regional);
    if (!read.error.isEmpty()) {
        error = read.error;
        return std::nullopt;
    }
    return std::move(read.result);
}

} // namespace Cli
