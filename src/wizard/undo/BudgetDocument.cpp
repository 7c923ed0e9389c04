/*
 * Holds the rows, details and laid-out categories the wizard edits. Each setter compares first and
 * emits its signal only on a real change, so the redo a step runs on its push stays silent.
 */
#include "wizard/undo/BudgetDocument.h"

#include <algorithm>

bool operator==(const RowLayout& a, const RowLayout& b) {
    // Sheets are compared section by section over kSections, by their rows.
    const auto sameRows = [&](SectionId id) {
        return a.sheet.section(id).rows() == b.sheet.section(id).rows();
    };
    return a.rowsToLayOut == b.rowsToLayOut && a.categories.income == b.categories.income &&
           a.categories.expense == b.categories.expense &&
           a.categories.longTerm == b.categories.longTerm &&
           a.categories.savings == b.categories.savings &&
           std::all_of(kSections.begin(), kSections.end(), sameRows);
}

BudgetDocument::BudgetDocument(QObject* parent) : QObject(parent) {}

void BudgetDocument::setCell(SectionId section, int row, int column, const QString& text) {
    BudgetSection& rows = m_layout.sheet.section(section);
    // A cell outside the section's rows or past the HowOften column is ignored, and an equal text
    // is no change.
    if (row < 0 || row >= rows.rowCount() || column < 0 || column >= Column::HowOften + 1 ||
        rows.cell(row, column) == text) {
        return;
    }
    rows.setCell(row, column, text);
    emit cellChanged(section, row, column);
}

void BudgetDocument::setDetails(const BudgetDetails& details) {
    if (details == m_details) {
        return;
    }
    m_details = details;
    emit detailsChanged();
}

void BudgetDocument::setLayout(const RowLayout& layout) {
    if (layout == m_layout) {
        return;
    }
    m_layout = layout;
    emit layoutChanged();
}
