#include "wizard/grids/CellPicker.h"

#include "wizard/HouseStyle.h"
#include "wizard/WheelGuard.h"

#include <QStyledItemDelegate>

namespace {

// Rows of 13 pixels in the open list.
class PickerItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 13);
    }
};

} // namespace

CellPicker::CellPicker(const QString& name, const QStringList& items, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(name);
    setEditable(false);
    setFont(HouseStyle::sansSerif());
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setItemDelegate(new PickerItemDelegate(this));
    addItems(items);
    setCurrentIndex(-1);
    resize(117, sizeHint().height());
    hide();
    keepWheelForScrolling(this);
    // Out of the Tab order: Tab moves between the grid's cells.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QComboBox::activated, this, &CellPicker::chosen);
}

void CellPicker::selectMatching(const QString& text) {
    // MatchFixedString without MatchCaseSensitive: whole text, any letter case.
    setCurrentIndex(findText(text, Qt::MatchFixedString));
}
