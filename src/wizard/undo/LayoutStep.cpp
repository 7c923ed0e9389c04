/*
 * Keeps the whole layout before and after Next laid out the default rows; restore swaps one in
 * through setLayout.
 */
#include "wizard/undo/LayoutStep.h"

#include <utility>

LayoutStep::LayoutStep(BudgetDocument& document, RowLayout before, RowLayout after,
                       WizardPage nextPressedOn)
    : BudgetStep(document, ChangePlace{.page = nextPressedOn}, tr("Default Rows")),
      m_before(std::move(before)), m_after(std::move(after)) {}

void LayoutStep::restore(bool after) {
    document().setLayout(after ? m_after : m_before);
}
