#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"

#include <QString>

// The closing save. The budget file it replaces is kept first as
// `backupPath` (one generation, itself replaced atomically), so a budget that
// was read wrongly can still be had back. A file that the save would leave
// as it is replaces nothing and keeps the backup there is. Returns the error
// text, empty on success; on an error the budget file is as it was.
QString saveBudgetKeepingBackup(const QString& path, const QString& backupPath,
                                const BudgetSheet& sheet, const BudgetDetails& details);
