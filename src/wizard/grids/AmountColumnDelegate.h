#pragma once

#include <QStyledItemDelegate>

// Paints the amount column in its own light blue with black text, exactly as
// stored, in every state: amount cells never show the selection highlight.
class AmountColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
