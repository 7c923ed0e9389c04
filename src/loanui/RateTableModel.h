#pragma once

#include "loan/RateMovementTable.h"

#include <QAbstractTableModel>

// The rate movement table as the calculator's grid shows it: row 0 of the
// table is the header, rows 1 to 20 are the model's rows.
class RateTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RateTableModel(QObject* parent = nullptr);

    void setTable(const RateMovementTable& table);
    const RateMovementTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    RateMovementTable m_table;
};
