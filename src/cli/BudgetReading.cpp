#include "cli/BudgetReading.h"

#include "budget/BudgetFile.h"
#include "budget/DataFileNames.h"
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
    BudgetSheet sheet;
    BudgetDetails details;
    error = readBudgetFile(*path, sheet, details);
    if (!error.isEmpty()) {
        return std::nullopt;
    }
    return recalculate(sheet, details, regional);
}

} // namespace Cli
