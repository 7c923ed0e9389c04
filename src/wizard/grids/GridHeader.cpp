/*
 * Paints the entry grid's fixed, unclickable header row. Each section is filled with the header
 * colour, or the button-strip colour for the amount column. It is edged on the right and bottom in
 * the table's own grid-line colour, and labelled from the model's header data as single-line text
 * inset two pixels. The palette makes the area past the last column match the grid's panel.
 */
#include "wizard/grids/GridHeader.h"

#include "budget/BudgetSheet.h"
#include "ui/HouseStyle.h"
#include "wizard/grids/GridLook.h"

#include <QPainter>
#include <QStyleOption>

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    // Fixed sections keep the widths the grid sets per column, and the height matches one data
    // row.
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedHeight(GridLook::kRowHeight);
    // Right of the last column the header row shows the grid's own colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Button, HouseStyle::kPagePanel);
    colours.setColor(QPalette::Window, HouseStyle::kPagePanel);
    setPalette(colours);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const bool amount = logicalIndex == Column::Amount;
    painter->save();
    painter->fillRect(rect, amount ? HouseStyle::kButtonStrip : HouseStyle::kGridHeader);

    // The same grid line as between the data cells, on the right and bottom edges.
    QStyleOption option;
    // The option comes from the grid itself, so the style reports the grid-line colour the table
    // draws between cells; without a parent the header stands in.
    option.initFrom(parentWidget() ? parentWidget() : this);
    const QColor line = QColor::fromRgba(static_cast<QRgb>(
        style()->styleHint(QStyle::SH_Table_GridLineColor, &option, parentWidget())));
    painter->setPen(line);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    painter->setPen(amount ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    painter->setFont(font());
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(rect.adjusted(2, 2, -1, -1),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}
