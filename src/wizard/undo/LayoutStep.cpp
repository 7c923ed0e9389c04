#include "wizard/undo/LayoutStep.h"

#include <algorithm>
#include <utility>

bool operator==(const RowLayout& a, const RowLayout& b) {
    const auto sameRows = [&](SectionId id) {
        return a.sheet.section(id).rows() == b.sheet.section(id).rows();
    };
    return a.rowsToLayOut == b.rowsToLayOut && a.categories.income == b.categories.income &&
           a.categories.expense == b.categories.expense &&
           a.categories.longTerm == b.categories.longTerm &&
           a.categories.savings == b.categories.savings &&
           std::all_of(kSections.begin(), kSections.end(), sameRows);
}

LayoutStep::LayoutStep(EditTarget& target, RowLayout before, RowLayout after,
                       WizardPage nextPressedOn)
    : BudgetStep(target, ChangePlace{.page = nextPressedOn}), m_before(std::move(before)),
      m_after(std::move(after)) {}

void LayoutStep::restore(bool after) {
    target().restoreLayout(after ? m_after : m_before);
}
