/*
 * Serves the lender's schedule to a grid as rows of ready-made text. `setRows` swaps in the whole
 * list inside a model reset, so attached views reload everything. The counts describe a flat table
 * with a fixed column count, and `data` gives display text, plus right alignment from column 2 on.
 */
#include "loanui/LenderEventModel.h"

#include "loan/lender/LenderTexts.h"

LenderEventModel::LenderEventModel(QObject* parent) : QAbstractTableModel(parent) {}

void LenderEventModel::setRows(QList<QStringList> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int LenderEventModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LenderEventModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LenderTexts::kColumnCount;
}

QVariant LenderEventModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        // Money lines up on the right, as in every loan grid.
        return index.column() >= 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    // `value` gives an empty string for a column past the row's end, so a short row shows blanks
    // instead of failing.
    return m_rows.at(index.row()).value(index.column());
}

QVariant LenderEventModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < LenderTexts::kColumnCount) {
        return LenderTexts::headers().at(section);
    }
    // Other sections, vertical headers and other roles fall to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}
