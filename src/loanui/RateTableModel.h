#pragma once

#include "loan/RateMovementTable.h"

#include <QAbstractTableModel>
#include <QList>

// The rate movement table as the calculator's grid shows it: row 0 of the
// table is the header, rows 1 to 20 are the model's rows. Rows the budget
// does not cover carry the house's shortfall colour as their background.
class RateTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RateTableModel(QObject* parent = nullptr);

    // A new table has no marks: they belong to the loan they were judged for.
    void setTable(const RateMovementTable& table);
    const RateMovementTable& table() const { return m_table; }

    // Table rows (1 to 20) to mark; none takes the marks away.
    void setUncoveredRows(const QList<int>& rows);
    const QList<int>& uncoveredRows() const { return m_uncovered; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    RateMovementTable m_table;
    QList<int> m_uncovered;
};
