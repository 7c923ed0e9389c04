#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The lender's schedule as the Loan Report's grid shows it: the settlement,
// each dated event with the balances after it, and the total interest; the
// texts come from the loan core (LenderTexts::rows).
class LenderEventModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LenderEventModel(QObject* parent = nullptr);

    void setRows(QList<QStringList> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<QStringList> m_rows;
};
