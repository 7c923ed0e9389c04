/*
 * Finds and reads the saved budget for command-line commands. savedBudgetFolder picks the folder,
 * and recalculateSavedBudget looks for the budget file there and totals it. Errors and warnings
 * come back through the out-parameters, worded by the two message helpers.
 */
#include "cli/BudgetReading.h"

#include "budget/DataFileNames.h"
#include "budget/FileTotals.h"
#include "budget/WorkingFolder.h"
#include "cli/CommandLine.h"
#include "common/DataDirectory.h"
#include "common/DataFolders.h"
#include "common/FileKind.h"

namespace Cli {

QString savedBudgetFolder(const CommandLine& line) {
    const QString dir = QStringLiteral("dir");
    // A given --dir is used as it stands, without checking it.
    if (line.isSet(dir)) {
        return line.value(dir);
    }
    return workingFolder(DataDirectory(), DataFolders::standard()).path();
}

QString gapsWarning(const QString& path, const ReadGaps& gaps) {
    return QStringLiteral("warning: not all of \"%1\" was read. %2")
        .arg(path, gaps.describe().join(QLatin1Char(' ')));
}

QString missingBudgetMessage(const QString& dir) {
    const DataDirectory data(dir);
    // A path of that name that exists but is not a regular file gets a message naming what kind of
    // thing it is.
    if (const auto other = data.findNotRegular(DataFileNames::kBudget)) {
        return FileKind::notRegularMessage(*other, FileKind::of(*other));
    }
    return QStringLiteral("Cannot find file \"%1\" in \"%2\".")
        .arg(QString(DataFileNames::kBudget), data.path());
}

std::optional<RecalcResult> recalculateSavedBudget(const QString& dir,
                                                   const RegionalSettings& regional, QString& error,
                                                   QString& warning) {
    const DataDirectory data(dir);
    const auto path = data.find(DataFileNames::kBudget);
    if (!path) {
        error = missingBudgetMessage(dir);
        return std::nullopt;
    }
    FileTotals read = fileTotals(*path, regional);
    // A read error discards any result.
    if (!read.error.isEmpty()) {
        error = read.error;
        return std::nullopt;
    }
    // Gaps do not stop the read; the warning is set and the result is still returned.
    if (read.gaps.any()) {
        warning = gapsWarning(*path, read.gaps);
    }
    return std::move(read.result);
}

} // namespace Cli
