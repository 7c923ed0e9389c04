#pragma once

#include "budget/BudgetDetails.h"
#include "wizard/undo/BudgetStep.h"

#include <QCoreApplication>

// The budget details changed: a box or list of the Basic Details page, the
// budget type, or the Partner's Details dialog's fields together. Picks in
// the pay frequency list one after another, while it keeps the focus, are
// one step.
class DetailsStep : public BudgetStep {
    Q_DECLARE_TR_FUNCTIONS(DetailsStep)
public:
    // choice: the number shared by picks in one visit of the list, or -1.
    DetailsStep(BudgetDocument& document, const BudgetDetails& before, const BudgetDetails& after,
                int choice);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

protected:
    void restore(bool after) override;

private:
    BudgetDetails m_before;
    BudgetDetails m_after;
    int m_choice;
};

// The first box, in the page's order, whose text differs; the partner's
// fields count as one.
DetailsBox changedBox(const BudgetDetails& before, const BudgetDetails& after);

// What a step of the box is called: "Last Name", "Partner's Details".
QString detailsStepText(DetailsBox box);
