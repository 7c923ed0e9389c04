#pragma once

#include "budget/BudgetSheet.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

// How the four entry grids look and what their pickers are called.
namespace GridLook {

constexpr int rowHeight = 19;

QColor headerColour();       // the header row
QColor dataColour();         // data cells and the empty area below them
QColor amountHeaderColour(); // the amount column's header cell
QColor amountDataColour();   // the amount column's data cells

// Bold "MS Sans Serif" 8 point, sized in pixels like the rows it sits in.
QFont font();

std::array<int, 4> columnWidths(SectionId id);

struct PickerNames {
    QString category;
    QString frequency; // empty: column 3 is typed
};
PickerNames pickerNames(SectionId id);

} // namespace GridLook
