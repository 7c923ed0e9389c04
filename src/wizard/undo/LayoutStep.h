#pragma once

#include "wizard/undo/BudgetDocument.h"
#include "wizard/undo/BudgetStep.h"

#include <QCoreApplication>

// The default rows of a new budget laid out by Next, with the categories
// loaded for them.
class LayoutStep : public BudgetStep {
    Q_DECLARE_TR_FUNCTIONS(LayoutStep)
public:
    LayoutStep(BudgetDocument& document, RowLayout before, RowLayout after,
               WizardPage nextPressedOn);

protected:
    void restore(bool after) override;

private:
    RowLayout m_before;
    RowLayout m_after;
};
