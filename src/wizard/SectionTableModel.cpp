/*
 * Exposes one budget section as a flat four-column table model that reads and writes the section's
 * cells directly, keeping no copy of its own.
 */
#include "wizard/SectionTableModel.h"

#include "budget/BudgetSheet.h"

SectionTableModel::SectionTableModel(BudgetSection& section, QObject* parent)
    : QAbstractTableModel(parent), m_section(section) {}

void SectionTableModel::reload() {
    // An empty reset tells views to re-read everything, for when the section has changed outside
    // setData().
    beginResetModel();
    endResetModel();
}

int SectionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_section.rowCount();
}

int SectionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SectionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return m_section.cell(index.row(), index.column());
}

bool SectionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    // Any value is stored as its string; only the edited cell is reported changed.
    m_section.setCell(index.row(), index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant SectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal && section >= 0 && section < 4) {
        return m_section.headers().at(static_cast<std::size_t>(section));
    }
    // Row headers count from 1, so row 0 shows 1; a horizontal section outside 0 to 3 gets no
    // header.
    return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags SectionTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
