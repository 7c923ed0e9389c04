#include "wizard/grids/SectionModel.h"

#include "budget/BudgetSheet.h"

SectionModel::SectionModel(BudgetSection& section, QObject* parent)
    : QAbstractTableModel(parent), m_section(section) {}

void SectionModel::reload() {
    beginResetModel();
    endResetModel();
}

int SectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_section.rowCount();
}

int SectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SectionModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return m_section.cell(index.row(), index.column());
}

QVariant SectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4) {
        return m_section.headers().at(static_cast<std::size_t>(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SectionModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool SectionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole) {
        return false;
    }
    return edit(index, value.toString(), false);
}

void SectionModel::choose(const QModelIndex& index, const QString& text) {
    if (checkIndex(index, CheckIndexOption::IndexIsValid)) {
        edit(index, text, true);
    }
}

bool SectionModel::edit(const QModelIndex& index, const QString& text, bool chosen) {
    const QString before = m_section.cell(index.row(), index.column());
    if (before != text) {
        putText(index.row(), index.column(), text);
        emit cellEdited(index.row(), index.column(), before, text, chosen);
    }
    return true;
}

void SectionModel::putText(int row, int column, const QString& text) {
    const QModelIndex cell = index(row, column);
    if (!cell.isValid()) {
        return;
    }
    m_section.setCell(row, column, text);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}
