#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"

#include <QByteArray>
#include <QString>

// The copy of a budget not yet saved, kept beside the budget file so that a
// crash loses nothing. It is the budget file's text, encoded the same way,
// between a format line "V,1" and an end line "E", which readers of the budget
// file pass over: the format line tells a copy from a newer program apart, and
// a copy without its end line was cut short.
namespace RecoveryCopy {

inline constexpr int kFormat = 1;

struct Bytes {
    QByteArray bytes;
    QString error; // why the budget cannot be written; no bytes then
};
Bytes bytes(const BudgetSheet& sheet, const BudgetDetails& details);

enum class Problem { None, Unreadable, Damaged, Newer };

struct Read {
    Problem problem = Problem::None;
    QString reason; // for Unreadable and Damaged
};

// Fills the sheet and details as readBudgetFile() does, once the copy has
// proved whole and of this program's format; untouched otherwise.
Read read(const QString& path, BudgetSheet& sheet, BudgetDetails& details);

} // namespace RecoveryCopy
