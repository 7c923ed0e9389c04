#include "wizard/grids/EntryCellDelegate.h"

#include "budget/BudgetFile.h"
#include "budget/BudgetSheet.h"
#include "ui/HouseStyle.h"
#include "ui/UndoKeys.h"

#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

void EntryCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (index.column() != Column::Amount) {
        QStyleOptionViewItem plain(option);
        // The house frame below marks the current cell instead of the style's faint one.
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    } else {
        painter->save();
        painter->fillRect(option.rect, HouseStyle::kAmountColumn);
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        HouseStyle::paintFocusFrame(*painter, option.rect);
    }
}

void EntryCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& /*index*/) const {
    // Inside the cell's own grid lines: a wider editor would hide the first
    // characters of the next cell.
    editor->setGeometry(option.rect);
}

QWidget* EntryCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& index) const {
    // A plain line, not Qt's own editor for texts, which widens as it is
    // typed into and covers the first characters of the next cell.
    auto* line = new QLineEdit(parent);
    line->setFrame(line->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, line));
    const int width = keptWidth(index.column());
    line->setMaxLength(width);
    shareUndoKeys(line);
    // Never a silent stop: say why the text takes no more.
    const QString header = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    connect(line, &QLineEdit::inputRejected, line, [line, header, width] {
        if (line->text().size() >= width) {
            QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())),
                               tr("%1 keeps %2 characters at most").arg(header).arg(width), line);
        }
    });
    return line;
}
