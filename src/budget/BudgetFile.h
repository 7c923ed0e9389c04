#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/ReadGaps.h"

#include <QString>

// The saved budget: an H line of details and one R line per entry row.
// Both return an error text, empty on success.

// How many characters of a cell in a column the file gives back when read;
// longer texts are written whole but come back cut.
int keptWidth(int column);

// The file's lines; the error text when the budget cannot be written, in
// which case there are none.
QString budgetFileLines(const BudgetSheet& sheet, const BudgetDetails& details, QStringList& lines);

// Atomic: a failed save leaves the earlier file whole.
QString writeBudgetFile(const QString& path, const BudgetSheet& sheet,
                        const BudgetDetails& details);

// Resets the sections and fills them; on an error the values and rows read
// until then stay. A file that holds something but no H line is an error
// too: whatever it holds, it is not a budget this program can show.
struct BudgetRead {
    QString error; // empty when the file was read to its end
    ReadGaps gaps; // what it passed over on the way
    // Whether something of the file is not in what was read.
    bool complete() const { return error.isEmpty() && !gaps.any(); }
};
BudgetRead readBudget(const QString& path, BudgetSheet& sheet, BudgetDetails& details);

// readBudget()'s error alone.
QString readBudgetFile(const QString& path, BudgetSheet& sheet, BudgetDetails& details);

// The error of a file that is not empty but has no H line.
QString noDetailsMessage(const QString& path);
