#pragma once

#include "budget/BudgetSheet.h"

#include <QString>
#include <array>

// The four entry grids' row height and column widths, and their pickers' names.
namespace GridLook {

constexpr int rowHeight = 19;

std::array<int, 4> columnWidths(SectionId id);

struct PickerNames {
    QString category;
    QString frequency; // empty: column 3 is typed
};
PickerNames pickerNames(SectionId id);

} // namespace GridLook
