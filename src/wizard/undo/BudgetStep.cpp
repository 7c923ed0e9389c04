#include "wizard/undo/BudgetStep.h"

BudgetStep::BudgetStep(EditTarget& target, const ChangePlace& place)
    : m_target(target), m_place(place) {}

void BudgetStep::undo() {
    restore(false);
}

void BudgetStep::redo() {
    if (m_made) {
        m_made = false;
        return;
    }
    restore(true);
}
