#include "wizard/grids/EntryCellDelegate.h"

#include "budget/BudgetFile.h"
#include "budget/BudgetSheet.h"
#include "ui/HouseStyle.h"
#include "ui/UndoKeys.h"

#include <QLineEdit>
#include <QPainter>

void EntryCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (index.column() != Column::Amount) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->fillRect(option.rect, HouseStyle::amountColumn);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 2, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget* EntryCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setMaxLength(keptWidth(index.column()));
        shareUndoKeys(line);
    }
    return editor;
}
