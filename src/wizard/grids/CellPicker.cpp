#include "wizard/grids/CellPicker.h"

#include "ui/HouseStyle.h"
#include "ui/WheelGuard.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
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

// A narrow arrow and a thin edge, so the longest choices show whole in the
// width of their column: "Debt Repayments" in 109 pixels, "This Time Only" in 92.
class PickerStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_ComboBox && (part == SC_ComboBoxEditField || part == SC_ComboBoxArrow)) {
            constexpr int kArrow = 9;
            const QRect whole = option->rect;
            const QRect field(whole.left() + 1, whole.top() + 2, whole.width() - kArrow - 1,
                              whole.height() - 4);
            const QRect arrow(whole.right() - kArrow, whole.top(), kArrow, whole.height());
            return visualRect(option->direction, whole, part == SC_ComboBoxArrow ? arrow : field);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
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
    // A text that is no item is shown as it stands, as plainly as an item.
    colours.setColor(QPalette::PlaceholderText, Qt::black);
    setPalette(colours);
    setItemDelegate(new PickerItemDelegate(this));
    auto* style = new PickerStyle;
    style->setParent(this);
    setStyle(style);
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
    const int exact = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    setPlaceholderText(exact < 0 ? text : QString());
    setCurrentIndex(exact);
    setNotCounted(QString());
}

void CellPicker::setNotCounted(const QString& reason) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, reason.isEmpty() ? QPalette().color(QPalette::Button)
                                                        : HouseStyle::kShortfall);
    setPalette(colours);
    setToolTip(reason);
    setAccessibleDescription(reason);
}

void CellPicker::setCurrentCellMark(bool marked) {
    if (m_marked != marked) {
        m_marked = marked;
        update();
    }
}

void CellPicker::hidePopup() {
    QComboBox::hidePopup();
    emit listClosed();
}

void CellPicker::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    if (m_marked) {
        QPainter painter(this);
        HouseStyle::paintFocusFrame(painter, rect());
    }
}
