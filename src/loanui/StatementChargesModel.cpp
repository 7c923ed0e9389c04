/*
 * Table model for the statement check grid. setCharges stores the charges and formats all their
 * cells once through StatementChargeRows, so painting only looks texts up. Flagged charges get the
 * shortfall colour as their background, and a cell's tool tip is its charge's explanation. The
 * model keeps a reference to the regional settings, which must outlive it.
 */
#include "loanui/StatementChargesModel.h"

#include "loanui/StatementChargeRows.h"
#include "statement/ReplayTexts.h"
#include "ui/HouseStyle.h"

StatementChargesModel::StatementChargesModel(const RegionalSettings& regional, QObject* parent)
    : QAbstractTableModel(parent), m_regional(regional) {}

void StatementChargesModel::setCharges(const std::vector<ReplayCharge>& charges,
                                       std::int64_t tolerance) {
    beginResetModel();
    m_charges = charges;
    m_tolerance = tolerance;
    // Cells are rebuilt from scratch inside the reset, so there is always one list of cells per
    // charge, in the same order.
    m_cells.clear();
    m_cells.reserve(charges.size());
    for (const ReplayCharge& charge : charges) {
        m_cells.push_back(StatementChargeRows::cells(charge, tolerance, m_regional));
    }
    endResetModel();
}

QString StatementChargesModel::explanation(int row) const {
    // at() throws std::out_of_range for a row outside the charges.
    return ReplayTexts::explanation(m_charges.at(size_t(row)), m_tolerance, m_regional);
}

int StatementChargesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_charges.size());
}

int StatementChargesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : StatementChargeRows::ColumnCount;
}

QVariant StatementChargesModel::data(const QModelIndex& index, int role) const {
    // This bounds check guards the vector indexing below it for every role.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const ReplayCharge& charge = m_charges[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return m_cells[size_t(index.row())].at(index.column());
    case Qt::BackgroundRole:
        return charge.flagged ? QVariant(HouseStyle::kShortfall) : QVariant();
    case Qt::ToolTipRole: {
        const QString why = explanation(index.row());
        // An empty explanation returns no value, so the view shows no tool tip at all rather than
        // an empty one.
        return why.isEmpty() ? QVariant() : QVariant(why);
    }
    default:
        return {};
    }
}

QVariant StatementChargesModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= StatementChargeRows::ColumnCount) {
        return {};
    }
    return StatementChargeRows::headings().at(section);
}
