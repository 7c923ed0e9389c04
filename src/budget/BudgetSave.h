#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"

#include <QDateTime>
#include <QString>

// The closing save. The budget file it replaces is kept first as
// `backupPath` (one generation, itself replaced atomically, a link in its
// place replaced rather than followed), so a budget that was read wrongly can
// still be had back. When something else holds that name (a directory), the
// file is kept under a dated name beside it instead, and the save goes on. A
// file that the save would leave as it is replaces nothing and keeps the
// backup there is. Only a regular file is ever replaced.
struct BudgetSaved {
    QString error; // empty on success; on an error the budget file is as it was
    QString note;  // what the user should know of a save that went well
};

BudgetSaved saveBudgetKeepingBackup(const QString& path, const QString& backupPath,
                                    const BudgetSheet& sheet, const BudgetDetails& details,
                                    const QDateTime& when);
