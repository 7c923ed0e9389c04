#include "wizard/undo/BudgetHistory.h"

#include "ui/UndoKeys.h"
#include "wizard/undo/CellStep.h"
#include "wizard/undo/DetailsStep.h"
#include "wizard/undo/LayoutStep.h"

#include <QAction>
#include <QScopedValueRollback>

BudgetHistory::BudgetHistory(EditTarget& target, QObject* parent)
    : QObject(parent), m_target(target), m_undoAction(new QAction(tr("&Undo"), this)),
      m_redoAction(new QAction(tr("&Redo"), this)) {
    m_undoAction->setObjectName(QStringLiteral("undo"));
    m_redoAction->setObjectName(QStringLiteral("redo"));
    m_undoAction->setShortcuts(undoKeys());
    m_redoAction->setShortcuts(redoKeys());
    m_undoAction->setEnabled(false);
    m_redoAction->setEnabled(false);
    connect(&m_stack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(&m_stack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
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
    m_settled = m_target.currentDetails();
    m_started = true;
}

void BudgetHistory::clear() {
    m_stack.clear();
    m_settled = m_target.currentDetails();
}

void BudgetHistory::recordCell(SectionId section, int row, int column, const QString& before,
                               const QString& after, bool chosen) {
    if (!recording()) {
        return;
    }
    // Details typed and not yet left are a step of their own, before this one.
    settleDetails();
    m_stack.push(new CellStep(m_target, {.section = section,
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
    const BudgetDetails now = m_target.currentDetails();
    if (now == m_settled) {
        return;
    }
    // Only the pay frequency list changes the frequency alone.
    const bool picked = changedBox(m_settled, now) == DetailsBox::PayFrequency;
    m_stack.push(new DetailsStep(m_target, m_settled, now, picked ? m_choice : -1));
    m_settled = now;
    m_target.forgetBoxTyping();
}

void BudgetHistory::recordLayout(const RowLayout& before, const RowLayout& after,
                                 WizardPage nextPressedOn) {
    if (!recording() || before == after) {
        return;
    }
    settleDetails();
    m_stack.push(new LayoutStep(m_target, before, after, nextPressedOn));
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
    m_target.commitTyping();
    settleDetails();
    if (back ? !m_stack.canUndo() : !m_stack.canRedo()) {
        return;
    }
    // Showing the place moves the focus out of boxes and cells, which would
    // otherwise record what is being restored.
    const QScopedValueRollback applying(m_applying, true);
    endChoice();
    back ? m_stack.undo() : m_stack.redo();
    m_settled = m_target.currentDetails();
    m_target.forgetBoxTyping();
    const int moved = back ? m_stack.index() : m_stack.index() - 1;
    m_target.showChange(static_cast<const BudgetStep*>(m_stack.command(moved))->place());
}
