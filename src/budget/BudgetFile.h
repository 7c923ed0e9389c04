#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"

#include <QString>

// The saved budget: an H line of details and one R line per entry row.
// Both return an error text, empty on success.

// How many characters of a cell in a column the file gives back when read;
// longer texts are written whole but come back cut.
int keptWidth(int column);

// Atomic: a failed save leaves the earlier file whole.
QString writeBudgetFile(const QString& path, const BudgetSheet& sheet,
                        const BudgetDetails& details);

// Resets the sections and fills them; on an error the values and rows read
// until then stay.
QString readBudgetFile(const QString& path, BudgetSheet& sheet, BudgetDetails& details);
