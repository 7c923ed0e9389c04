/*
 * Presents a RateMovementTable to a grid. The table's first row gives the column titles and the
 * rest are data rows, so model row r is table row r + 1. A list of table row numbers marks rows
 * for the shortfall background. setTable drops the marks, and setUncoveredRows replaces them.
 */
#include "loanui/RateTableModel.h"

#include "ui/HouseStyle.h"

#include <algorithm>

RateTableModel::RateTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RateTableModel::setTable(const RateMovementTable& table) {
    beginResetModel();
    m_table = table;
    m_uncovered.clear();
    endResetModel();
}

void RateTableModel::setUncoveredRows(const QList<int>& rows) {
    // Not QList's ==: Qt 6.4 compares two empty lists by handing memcmp null pointers.
    if (std::equal(rows.cbegin(), rows.cend(), m_uncovered.cbegin(), m_uncovered.cend())) {
        return;
    }
    m_uncovered = rows;
    // Only the background role is announced as changed, so views repaint colours without
    // re-reading texts. An empty list clears every mark.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int RateTableModel::rowCount(const QModelIndex& parent) const {
    // One fewer than the table's rows, since table row 0 is the header.
    return parent.isValid() ? 0 : RateMovementTable::kRowCount - 1;
}

int RateTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RateMovementTable::kColumnCount;
}

QVariant RateTableModel::data(const QModelIndex& index, int role) const {
    // Marks hold table row numbers, so model row 0 is looked up as 1. The mark is checked before
    // the bounds and the display role.
    if (role == Qt::BackgroundRole && index.isValid() && m_uncovered.contains(index.row() + 1)) {
        return HouseStyle::kShortfall;
    }
    if (role != Qt::DisplayRole || !index.isValid() ||
        index.row() + 1 >= RateMovementTable::kRowCount ||
        index.column() >= RateMovementTable::kColumnCount) {
        return {};
    }
    return m_table.cells[index.row() + 1][index.column()];
}

QVariant RateTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= RateMovementTable::kColumnCount) {
        return {};
    }
    return m_table.cells[0][section];
}
