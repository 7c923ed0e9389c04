/*
 * Builds the small dated-entry tables and reads their cells back. `make` starts a table with one
 * row and connects `itemChanged` to `keepBlankRow`, so typing into the last row adds a fresh blank
 * one below it. `cell`, `isBlankRow` and `entryNumber` are what readers use to skip blank rows and
 * to name a filled row in a message.
 */
#include "loanui/DatedTable.h"

#include "loanui/LoanStyle.h"
#include "ui/GridTabEnds.h"

#include <QHeaderView>
#include <QTableWidget>

namespace DatedTable {

namespace {

// Adds a row only when the table has none or its last row holds text. Editing a middle row
// therefore adds nothing, and rows the user empties are never taken away, so blank rows can also
// sit between entries.
void keepBlankRow(QTableWidget* table) {
    const int last = table->rowCount() - 1;
    if (last < 0 || !isBlankRow(table, last)) {
        table->insertRow(table->rowCount());
    }
}

} // namespace

QTableWidget* make(const QString& objectName, const QStringList& headers, int visibleRows,
                   QWidget* parent) {
    // One row to begin with: the blank row for the first entry. The column count comes from the
    // headers.
    auto* table = new QTableWidget(1, static_cast<int>(headers.size()), parent);
    table->setObjectName(objectName);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setFont(HouseStyle::formFont(true));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(LoanStyle::kBoxHeight);
    // Room for the visible rows plus the header row, each kBoxHeight high, and 4 pixels more; with
    // 4 rows that is 5 × kBoxHeight + 4.
    table->setFixedHeight(LoanStyle::kBoxHeight * (visibleRows + 1) + 4);
    table->setTabKeyNavigation(true);
    letTabLeaveAtTheEnds(table);
    // Inserting a row creates no items, so the added row does not fire `itemChanged` again.
    QObject::connect(table, &QTableWidget::itemChanged, table, [table] { keepBlankRow(table); });
    return table;
}

QString cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    // A cell never typed into has no item and reads as empty, the same as a cell of blanks.
    return item ? item->text().trimmed() : QString();
}

bool isBlankRow(const QTableWidget* table, int row) {
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!cell(table, row, column).isEmpty()) {
            return false;
        }
    }
    return true;
}

// Counts the filled rows from the top through `row`. With rows filled, blank, filled, row 2 is
// entry 2.
int entryNumber(const QTableWidget* table, int row) {
    int number = 0;
    for (int r = 0; r <= row; ++r) {
        number += isBlankRow(table, r) ? 0 : 1;
    }
    return number;
}

} // namespace DatedTable
