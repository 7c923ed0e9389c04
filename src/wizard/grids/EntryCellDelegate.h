#pragma once

#include <QStyledItemDelegate>

// How an entry cell looks and is typed into. The amount column is painted in
// its own light blue with black text, exactly as stored, in every state:
// amount cells never show the selection highlight. An editor takes no more
// characters than the budget file keeps of its column, so what is seen is
// what comes back, and a key it refuses for that says so. The current cell
// carries the house's focus frame in every column. The undo keys take back the editor's own typing
// while it has any, and the window's steps after that.
class EntryCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
