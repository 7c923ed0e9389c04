#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// A small table of dated rows the user types into (a date, then figures),
// which keeps one blank row at its end for the next entry. Blank rows are no
// entries.
namespace DatedTable {

QTableWidget* make(const QString& objectName, const QStringList& headers, int visibleRows,
                   QWidget* parent);

// The cell's text without the blanks around it.
QString cell(const QTableWidget* table, int row, int column);
bool isBlankRow(const QTableWidget* table, int row);

// "Rate change 2": the row's name in a message, counting the entries only.
int entryNumber(const QTableWidget* table, int row);

} // namespace DatedTable
