#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/Catalogue.h"

#include <QObject>

// The rows of a budget together with what was laid out with them: the
// pickers' categories and whether the next Next lays out the default rows.
struct RowLayout {
    BudgetSheet sheet;
    CategoryLists categories;
    bool rowsToLayOut = true;
};

bool operator==(const RowLayout& a, const RowLayout& b);

// The budget the wizard edits: its rows, its details and what was laid out
// with the rows. The grids write a typed cell into the sheet and the boxes
// their texts into the details, each showing already what it wrote; a change
// made through the setters, as the undo steps make them, is told to the
// pages, which show it. A setter that changes nothing tells nothing.
class BudgetDocument : public QObject {
    Q_OBJECT
public:
    explicit BudgetDocument(QObject* parent = nullptr);

    const BudgetSheet& sheet() const { return m_layout.sheet; }
    BudgetSheet& sheet() { return m_layout.sheet; }
    const BudgetDetails& details() const { return m_details; }
    const CategoryLists& categories() const { return m_layout.categories; }
    bool rowsToLayOut() const { return m_layout.rowsToLayOut; }
    const RowLayout& layout() const { return m_layout; }

    // The texts the boxes hold as the user types them.
    void keepTypedDetails(const BudgetDetails& details) { m_details = details; }

    void setCell(SectionId section, int row, int column, const QString& text);
    void setDetails(const BudgetDetails& details);
    void setLayout(const RowLayout& layout);

signals:
    // Row 0 is entry row 1.
    void cellChanged(SectionId section, int row, int column);
    void detailsChanged();
    // The rows, the categories or the new-budget mark.
    void layoutChanged();

private:
    // A new budget until the start-up reads one, as the pages show at first.
    RowLayout m_layout;
    BudgetDetails m_details;
};
