#pragma once

#include <QHeaderView>
#include <QList>
#include <QStyledItemDelegate>

class QTableView;

// The string-grid look of the loan windows over a table model: the header
// row on its own colour, cells on the page colour, bold text set 2 pixels in
// from the cell's corner, and some columns painted in the house's amount
// colours (header white on the button-strip blue, cells black on pale blue).
// A cell the model gives a background colour shows that colour instead.
namespace LoanGrid {

struct Columns {
    QList<int> widths;
    QList<int> painted;
};

// Sets the grid up (after its model): widths, 19-pixel rows, header and cell painting,
// range selection, the tab key moving between cells.
void setUp(QTableView* grid, const Columns& columns);

} // namespace LoanGrid

class LoanGridHeader : public QHeaderView {
    Q_OBJECT
public:
    LoanGridHeader(QList<int> painted, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QList<int> m_painted;
};

class LoanGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    LoanGridDelegate(QList<int> painted, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QList<int> m_painted;
};
