#pragma once

#include <QAbstractTableModel>

class BudgetSection;

// One section of the budget sheet as a table: the entry rows as rows, the
// header texts as the horizontal header. Cells are text exactly as typed.
class SectionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SectionModel(BudgetSection& section, QObject* parent = nullptr);

    BudgetSection& section() { return m_section; }

    // Call after the section's rows were laid out afresh.
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    BudgetSection& m_section;
};
