#pragma once

#include "wizard/undo/BudgetStep.h"
#include "wizard/undo/EditTarget.h"

// The default rows of a new budget laid out by Next, with the categories
// loaded for them.
class LayoutStep : public BudgetStep {
public:
    LayoutStep(EditTarget& target, RowLayout before, RowLayout after, WizardPage nextPressedOn);

protected:
    void restore(bool after) override;

private:
    RowLayout m_before;
    RowLayout m_after;
};
