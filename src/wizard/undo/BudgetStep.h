#pragma once

#include "wizard/undo/ChangePlace.h"

#include <QUndoCommand>

class EditTarget;

// One change the user made to the budget. It is pushed after it was made, so
// the first redo, the push's own, does nothing.
class BudgetStep : public QUndoCommand {
public:
    BudgetStep(EditTarget& target, const ChangePlace& place);

    const ChangePlace& place() const { return m_place; }

    void undo() final;
    void redo() final;

protected:
    // The ids of the steps that merge: choices in one list, one after another.
    static constexpr int kCellChoice = 1;
    static constexpr int kPayFrequencyChoice = 2;

    EditTarget& target() const { return m_target; }
    // Puts back the texts as they were after the change, or before it.
    virtual void restore(bool after) = 0;

private:
    EditTarget& m_target;
    ChangePlace m_place;
    bool m_made = true;
};
