#pragma once

#include "budget/BudgetSheet.h"
#include "wizard/undo/BudgetStep.h"

#include <QCoreApplication>
#include <QString>

// A cell of an entry grid given another text, typed or chosen in a picker.
// Choices in the picker one after another, while it stays over the cell,
// are one step: the arrow keys pass over many items on the way to one.
class CellStep : public BudgetStep {
    Q_DECLARE_TR_FUNCTIONS(CellStep)
public:
    struct Edit {
        SectionId section;
        int row;
        int column;
        QString before;
        QString after;
        // Choices in the cell's picker while it stays over the cell share a
        // number; a typed text has none (-1).
        int choice;
    };
    CellStep(BudgetDocument& document, Edit edit);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

protected:
    void restore(bool after) override;

private:
    Edit m_edit;
};

// The page that shows a section's grid.
WizardPage pageOfSection(SectionId section);

// What a step of the cell is called: its column's header and its row's
// description ("Amount of Rent"), or the row's number while it has none.
QString cellStepText(SectionId section, int row, int column, const QString& description);
