#pragma once

#include "wizard/undo/ChangePlace.h"

#include <QUndoCommand>

class BudgetDocument;

// One change the user made to the budget, kept as the document before and
// after it. Every redo puts the after in place, the push's own included:
// pushed after the change was made, it finds the document so already and
// changes nothing.
class BudgetStep : public QUndoCommand {
public:
    BudgetStep(BudgetDocument& document, const ChangePlace& place, const QString& text);

    const ChangePlace& place() const { return m_place; }

    void undo() final;
    void redo() final;

protected:
    // The ids of the steps that merge: choices in one list, one after another.
    static constexpr int kCellChoice = 1;
    static constexpr int kPayFrequencyChoice = 2;

    BudgetDocument& document() const { return m_document; }
    // Puts the document as it was after the change, or before it.
    virtual void restore(bool after) = 0;

private:
    BudgetDocument& m_document;
    ChangePlace m_place;
};
