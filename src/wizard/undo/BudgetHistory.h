#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/PageFlow.h"
#include "wizard/undo/ChangePlace.h"

#include <QObject>
#include <QUndoStack>

class BudgetDocument;
class QAction;
struct RowLayout;

// The changes a user makes to the budget document, one step each, to be
// taken back with Undo and brought again with Redo. A cell's text is a step
// when it is written into the cell; the details are a step when the user
// leaves a box, picks in a list, chooses the budget type or closes the
// Partner's Details dialog; the default rows are a step when Next lays them
// out. Nothing is recorded before start(): what the start-up reads is no step.
class BudgetHistory : public QObject {
    Q_OBJECT
public:
    explicit BudgetHistory(BudgetDocument& document, QObject* parent = nullptr);
    ~BudgetHistory() override;

    // For the window and the grids' context menus: "Undo Amount of Rent",
    // enabled while there is a step to take back or bring again.
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }

    // From here on changes are steps, from the budget as it stands.
    void start();
    // The budget is saved: nothing before it can be taken back.
    void clear();

    void recordCell(SectionId section, int row, int column, const QString& before,
                    const QString& after, bool chosen);
    // What the boxes and the partner's fields hold becomes one step, if it
    // differs from what they held after the last step.
    void settleDetails();
    void recordLayout(const RowLayout& before, const RowLayout& after, WizardPage nextPressedOn);

public slots:
    void undo();
    void redo();
    // The list chosen in last is closed or left: a new choice is a new step.
    void endChoice() { ++m_choice; }

signals:
    // A step was taken, taken back or brought again.
    void changed();
    // A step is about to be taken back or brought again: what is being typed
    // into a cell must reach the document first, as a step of its own.
    void aboutToMove();
    // The details as the boxes hold them are a step, or were put back by one:
    // the boxes' own undo starts afresh.
    void detailsSettled();
    // A step was taken back or brought again: show where it was made.
    void moved(const ChangePlace& place);

private:
    bool recording() const { return m_started && !m_applying; }
    // Undoes or redoes, then asks for the place of the step to be shown.
    void move(bool back);

    BudgetDocument& m_document;
    QUndoStack m_stack;
    QAction* m_undoAction;
    QAction* m_redoAction;
    BudgetDetails m_settled;
    bool m_started = false;
    bool m_applying = false;
    // Choices in one visit of one list share this number and merge.
    int m_choice = 0;
};
