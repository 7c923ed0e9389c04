#pragma once

#include <QAbstractTableModel>

class BudgetSection;

// A plain table model over one section of the budget sheet: the header row
// as column headers, entry rows as rows, every cell editable as text.
class SectionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SectionTableModel(BudgetSection& section, QObject* parent = nullptr);

    // The section's rows were replaced (default rows placed, budget read).
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    BudgetSection& m_section;
};
