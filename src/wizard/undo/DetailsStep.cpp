/*
 * Turns a change of the budget details into an undo step holding both whole details, named after
 * and placed at the first box that differs. Restore puts one of them back through setDetails. Pay
 * frequency picks with one choice number merge, keeping the first before and the latest after.
 */
#include "wizard/undo/DetailsStep.h"

#include "wizard/undo/BudgetDocument.h"

// Order decides: if both last name and pay changed, the step is called Last Name.
DetailsBox changedBox(const BudgetDetails& before, const BudgetDetails& after) {
    if (before.lastName != after.lastName) {
        return DetailsBox::LastName;
    }
    if (before.firstName != after.firstName) {
        return DetailsBox::FirstName;
    }
    if (before.payFrequency != after.payFrequency) {
        return DetailsBox::PayFrequency;
    }
    if (before.payPerPeriod != after.payPerPeriod) {
        return DetailsBox::Pay;
    }
    if (before.budgetType != after.budgetType) {
        return DetailsBox::BudgetType;
    }
    // Any other difference, the partner's fields among them, is Partner.
    return before == after ? DetailsBox::None : DetailsBox::Partner;
}

QString detailsStepText(DetailsBox box) {
    switch (box) {
    case DetailsBox::LastName:
        return DetailsStep::tr("Last Name");
    case DetailsBox::FirstName:
        return DetailsStep::tr("First Name");
    case DetailsBox::PayFrequency:
        return DetailsStep::tr("Pay Frequency");
    case DetailsBox::Pay:
        return DetailsStep::tr("Take Home Pay");
    case DetailsBox::BudgetType:
        return DetailsStep::tr("Budget Type");
    case DetailsBox::Partner:
        return DetailsStep::tr("Partner's Details");
    case DetailsBox::None:
        break;
    }
    // Equal details give the page's own name.
    return DetailsStep::tr("Basic Details");
}

DetailsStep::DetailsStep(BudgetDocument& document, const BudgetDetails& before,
                         const BudgetDetails& after, int choice)
    : BudgetStep(document,
                 ChangePlace{.page = WizardPage::BasicDetails, .box = changedBox(before, after)},
                 detailsStepText(changedBox(before, after))),
      m_before(before), m_after(after), m_choice(choice) {}

int DetailsStep::id() const {
    return m_choice >= 0 ? kPayFrequencyChoice : -1;
}

bool DetailsStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const DetailsStep*>(other);
    // Equal ids make other a DetailsStep; a later visit of the list starts a new step.
    if (next->m_choice != m_choice) {
        return false;
    }
    m_after = next->m_after;
    setObsolete(m_after == m_before);
    return true;
}

void DetailsStep::restore(bool after) {
    document().setDetails(after ? m_after : m_before);
}
