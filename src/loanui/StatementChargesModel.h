#pragma once

#include "common/RegionalSettings.h"
#include "statement/StatementReplay.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The charges of a statement check as the Check My Statement window's grid
// shows them: one row a charge, flagged rows in the house's shortfall colour,
// each row's explanation as its tool tip.
class StatementChargesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StatementChargesModel(const RegionalSettings& regional, QObject* parent = nullptr);

    void setCharges(const std::vector<ReplayCharge>& charges, std::int64_t tolerance);
    const std::vector<ReplayCharge>& charges() const { return m_charges; }
    // The row's cells as the grid shows them.
    const QStringList& rowCells(int row) const { return m_cells.at(size_t(row)); }
    QString explanation(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const RegionalSettings& m_regional;
    std::vector<ReplayCharge> m_charges;
    std::vector<QStringList> m_cells;
    std::int64_t m_tolerance = 0;
};
