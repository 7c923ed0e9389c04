/*
 * Turns one cell's new text into an undo step named after its column and row and placed on the
 * page of its section. Restore writes the before or after text back through setCell. Picker
 * choices over one cell with one choice number merge into a single step.
 */
#include "wizard/undo/CellStep.h"

#include "wizard/undo/BudgetDocument.h"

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
    // Reached only by a value outside the four sections.
    return WizardPage::AdditionalIncome;
}

QString cellStepText(SectionId section, int row, int column, const QString& description) {
    const QString header = sectionInfo(section).headers.at(static_cast<std::size_t>(column));
    if (description.trimmed().isEmpty()) {
        // Row is zero-based: with no description, row 2 of the Amount column reads "Amount in row
        // 3".
        return CellStep::tr("%1 in row %2").arg(header).arg(row + 1);
    }
    return CellStep::tr("%1 of %2").arg(header, description.trimmed());
}

namespace {

// The row's description once the change is in place.
QString descriptionAfter(const BudgetDocument& document, const CellStep::Edit& edit) {
    if (edit.column == Column::Description) {
        return edit.after;
    }
    const BudgetSection& rows = document.sheet().section(edit.section);
    // A row past the sheet's end has no description, so the step is named by its number.
    return edit.row < rows.rowCount() ? rows.cell(edit.row, Column::Description) : QString();
}

} // namespace

CellStep::CellStep(BudgetDocument& document, Edit edit)
    : BudgetStep(
          document,
          ChangePlace{.page = pageOfSection(edit.section), .row = edit.row, .column = edit.column},
          cellStepText(edit.section, edit.row, edit.column, descriptionAfter(document, edit))),
      m_edit(std::move(edit)) {}

int CellStep::id() const {
    // A typed edit returns -1, which the stack never merges.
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
    document().setCell(m_edit.section, m_edit.row, m_edit.column,
                       after ? m_edit.after : m_edit.before);
}
