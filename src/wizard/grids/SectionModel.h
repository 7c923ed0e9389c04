#pragma once

#include <QAbstractTableModel>

class BudgetSection;

// One section of the budget sheet as a table: the entry rows as rows, the
// header texts as the horizontal header. Cells are text exactly as typed,
// except that a typed text equal to one of its column's choices in another
// letter case is kept as the choice spells it: "monthly" would count for
// nothing while looking like "Monthly". A How Often that counts for nothing
// is marked, with the reason as tooltip and for screen readers.
class SectionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SectionModel(BudgetSection& section, QObject* parent = nullptr);

    BudgetSection& section() { return m_section; }

    // Call after the section's rows were laid out afresh.
    void reload();
    // The names a column's picker offers.
    void setChoices(int column, const QStringList& names);
    // A text chosen in the cell's picker: setData, told as a choice.
    void choose(const QModelIndex& index, const QString& text);
    // Shows a cell whose text was changed in the section from elsewhere, as
    // an undo does; unlike setData, no edit is told.
    void showCell(int row, int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The user changed a cell's text, typed or chosen; row 0 is entry row 1.
    void cellEdited(int row, int column, const QString& before, const QString& after, bool chosen);

private:
    bool edit(const QModelIndex& index, const QString& text, bool chosen);
    QString asChoice(int column, const QString& text) const;

    BudgetSection& m_section;
    QStringList m_categoryChoices;
    QStringList m_frequencyChoices;
};
