#include "wizard/undo/CellStep.h"

#include "wizard/undo/EditTarget.h"

#include <utility>

WizardPage pageOfSection(SectionId section) {
    switch (section) {
    case SectionId::Income:
        return WizardPage::AdditionalIncome;
    case SectionId::Expense:
        return WizardPage::RegularExpenses;
    case SectionId::LongTerm:
        return WizardPage::LongTerm;
    case SectionId::Savings:
        return WizardPage::Savings;
    }
    return WizardPage::AdditionalIncome;
}

CellStep::CellStep(EditTarget& target, Edit edit)
    : BudgetStep(
          target,
          ChangePlace{.page = pageOfSection(edit.section), .row = edit.row, .column = edit.column}),
      m_edit(std::move(edit)) {}

int CellStep::id() const {
    return m_edit.choice >= 0 ? kCellChoice : -1;
}

bool CellStep::mergeWith(const QUndoCommand* other) {
    const Edit& next = static_cast<const CellStep*>(other)->m_edit;
    if (next.choice != m_edit.choice || next.section != m_edit.section || next.row != m_edit.row ||
        next.column != m_edit.column) {
        return false;
    }
    m_edit.after = next.after;
    // Back where the choosing began: no step at all.
    setObsolete(m_edit.after == m_edit.before);
    return true;
}

void CellStep::restore(bool after) {
    target().restoreCell(m_edit.section, m_edit.row, m_edit.column,
                         after ? m_edit.after : m_edit.before);
}
