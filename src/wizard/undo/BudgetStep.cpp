/*
 * Turns undo and redo into one restore call: false puts back before, true puts back after.
 */
#include "wizard/undo/BudgetStep.h"

BudgetStep::BudgetStep(BudgetDocument& document, const ChangePlace& place, const QString& text)
    : m_document(document), m_place(place) {
    setText(text);
}

void BudgetStep::undo() {
    restore(false);
}

void BudgetStep::redo() {
    restore(true);
}
