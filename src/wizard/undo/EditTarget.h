#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/Catalogue.h"

struct ChangePlace;

// The rows of a budget together with what was laid out with them: the
// pickers' categories and whether the next Next lays out the default rows.
struct RowLayout {
    BudgetSheet sheet;
    CategoryLists categories;
    bool rowsToLayOut = true;
};

bool operator==(const RowLayout& a, const RowLayout& b);

// What the budget's history changes: the wizard window. Restoring puts texts
// back without showing anything or recalculating; showChange then makes the
// place current and brings the totals and charts up to date.
class EditTarget {
public:
    virtual ~EditTarget() = default;

    virtual BudgetDetails currentDetails() const = 0;

    virtual void restoreCell(SectionId section, int row, int column, const QString& text) = 0;
    virtual void restoreDetails(const BudgetDetails& details) = 0;
    virtual void restoreLayout(const RowLayout& layout) = 0;
    virtual void showChange(const ChangePlace& place) = 0;

    // Hands what is being typed into a cell to the history, so it is a step
    // of its own before another one is taken back.
    virtual void commitTyping() = 0;
    // The boxes' own undo starts afresh: what they held is a step now.
    virtual void forgetBoxTyping() = 0;
};
