#pragma once

#include "budget/BudgetSheet.h"

#include <QString>
#include <array>

// The four entry grids' row height and column widths, their names and their
// pickers' names, and the captions of the pages they stand on.
namespace GridLook {

constexpr int kRowHeight = 19;

std::array<int, 4> columnWidths(SectionId id);

struct PickerNames {
    QString category;
    QString frequency; // empty: column 3 is typed
};
PickerNames pickerNames(SectionId id);

// The grid's objectName: "gridincome".
QString gridName(SectionId id);

// The caption of the wizard page the grid stands on; Long Term's carries a
// trailing blank.
QString tabCaption(SectionId id);

} // namespace GridLook
