#include "wizard/undo/BudgetHistory.h"

#include "ui/UndoKeys.h"
#include "wizard/undo/BudgetDocument.h"
#include "wizard/undo/CellStep.h"
#include "wizard/undo/DetailsStep.h"
#include "wizard/undo/LayoutStep.h"

#include <QAction>
#include <QScopedValueRollback>

BudgetHistory::BudgetHistory(BudgetDocument& document, QObject* parent)
    : QObject(parent), m_document(document),
      m_undoAction(m_stack.createUndoAction(this, tr("&Undo"))),
      m_redoAction(m_stack.createRedoAction(this, tr("&Redo"))) {
    m_undoAction->setObjectName(QStringLiteral("undo"));
    m_redoAction->setObjectName(QStringLiteral("redo"));
    m_undoAction->setShortcuts(undoKeys());
    m_redoAction->setShortcuts(redoKeys());
    // The actions keep the stack's texts and enabled state, but go through
    // move(), which first settles what is being typed.
    disconnect(m_undoAction, &QAction::triggered, &m_stack, &QUndoStack::undo);
    disconnect(m_redoAction, &QAction::triggered, &m_stack, &QUndoStack::redo);
    connect(m_undoAction, &QAction::triggered, this, &BudgetHistory::undo);
    connect(m_redoAction, &QAction::triggered, this, &BudgetHistory::redo);
    connect(&m_stack, &QUndoStack::indexChanged, this, &BudgetHistory::changed);
}

BudgetHistory::~BudgetHistory() {
    // The stack empties itself on its way out: no change anyone should hear of.
    m_stack.disconnect();
}

void BudgetHistory::start() {
    m_stack.clear();
    m_settled = m_document.details();
    m_started = true;
}

void BudgetHistory::clear() {
    m_stack.clear();
    m_settled = m_document.details();
}

void BudgetHistory::recordCell(SectionId section, int row, int column, const QString& before,
                               const QString& after, bool chosen) {
    if (!recording()) {
        return;
    }
    // Details typed and not yet left are a step of their own, before this one.
    settleDetails();
    m_stack.push(new CellStep(m_document, {.section = section,
                                           .row = row,
                                           .column = column,
                                           .before = before,
                                           .after = after,
                                           .choice = chosen ? m_choice : -1}));
}

void BudgetHistory::settleDetails() {
    if (!recording()) {
        return;
    }
    const BudgetDetails now = m_document.details();
    if (now == m_settled) {
        return;
    }
    // Only the pay frequency list changes the frequency alone.
    const bool picked = changedBox(m_settled, now) == DetailsBox::PayFrequency;
    m_stack.push(new DetailsStep(m_document, m_settled, now, picked ? m_choice : -1));
    m_settled = now;
    emit detailsSettled();
}

void BudgetHistory::recordLayout(const RowLayout& before, const RowLayout& after,
                                 WizardPage nextPressedOn) {
    if (!recording() || before == after) {
        return;
    }
    settleDetails();
    m_stack.push(new LayoutStep(m_document, before, after, nextPressedOn));
}

void BudgetHistory::undo() {
    move(true);
}

void BudgetHistory::redo() {
    move(false);
}

void BudgetHistory::move(bool back) {
    if (!recording()) {
        return;
    }
    emit aboutToMove();
    settleDetails();
    if (back ? !m_stack.canUndo() : !m_stack.canRedo()) {
        return;
    }
    // Showing the place moves the focus out of boxes and cells, which would
    // otherwise record what is being restored.
    const QScopedValueRollback applying(m_applying, true);
    endChoice();
    back ? m_stack.undo() : m_stack.redo();
    m_settled = m_document.details();
    emit detailsSettled();
    const int step = back ? m_stack.index() : m_stack.index() - 1;
    emit moved(static_cast<const BudgetStep*>(m_stack.command(step))->place());
}
