/*
 * Gives a QTableView the loan windows' grid look. setUp needs the model already set, because it
 * reads the header titles from it. It installs a LoanGridHeader and a LoanGridDelegate, each
 * holding its own copy of the painted column indexes, then fixes widths, row heights, selection,
 * tab movement and the page-colour palette. Header sections and cells both draw their text through
 * drawCellText, so they share the same clipping and 2-pixel inset, and painted columns get the
 * house amount colours in both.
 */
#include "loanui/LoanGrid.h"

#include "loanui/LoanStyle.h"
#include "ui/GridTabEnds.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableView>
#include <algorithm>

namespace {

// Rows and the header are set one pixel taller than this, which leaves room for the grid line.
constexpr int kRowHeight = 19;
constexpr int kTextInset = 2;

// Clips to the cell, so long text is cut off instead of spilling into the next cell. Only the left
// and top edges are inset. save/restore keeps the clip and pen from leaking into the caller's
// later painting.
void drawCellText(QPainter* painter, const QRect& rect, const QString& text, const QColor& pen) {
    painter->save();
    painter->setClipRect(rect);
    painter->setPen(pen);
    const QRect textRect = rect.adjusted(kTextInset, kTextInset, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace

namespace LoanGrid {

void setUp(QTableView* grid, const Columns& columns) {
    grid->setFont(HouseStyle::formFont(true));
    auto* header = new LoanGridHeader(columns.painted, grid);
    grid->setHorizontalHeader(header);
    header->setFixedHeight(kRowHeight + 1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    // The form's widths, widened where the substituted font needs more room for a header.
    const QFontMetrics metrics(header->font());
    // Each form width is widened to fit its title in the header font. Example: a title 40 pixels
    // wide needs 40 + 4 + 1 = 45, so a form width of 60 stays 60 and one of 30 becomes 45. Columns
    // beyond the widths list keep the header's default size.
    for (qsizetype c = 0; c < columns.widths.size(); ++c) {
        const int column = static_cast<int>(c);
        // With no model set yet, every title is empty and the form widths are used unchanged.
        const QString title = grid->model()
                                  ? grid->model()->headerData(column, Qt::Horizontal).toString()
                                  : QString();
        const int needed = metrics.horizontalAdvance(title) + 2 * kTextInset + 1;
        header->resizeSection(column, std::max(columns.widths.at(c), needed));
    }
    QHeaderView* rows = grid->verticalHeader();
    // The row header stays hidden but still decides the row heights; a minimum of 1 keeps Qt's own
    // minimum from holding rows above the 20-pixel default.
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(kRowHeight + 1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The header and the delegate must be given the same painted list, or a column's header and
    // its cells would be coloured differently.
    grid->setItemDelegate(new LoanGridDelegate(columns.painted, grid));
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    // Selection is one rectangular block of cells, and with no edit triggers the grid cannot be
    // edited from the keyboard or the mouse.
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(true);
    letTabLeaveAtTheEnds(grid);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Base and Window both take the page panel colour, so the empty area below the last row and
    // right of the last column matches the unpainted cells.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, HouseStyle::kPagePanel);
    palette.setColor(QPalette::Window, HouseStyle::kPagePanel);
    grid->setPalette(palette);
}

} // namespace LoanGrid

// Sections are not clickable, so clicking a header neither sorts nor selects a column.
LoanGridHeader::LoanGridHeader(QList<int> painted, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_painted(std::move(painted)) {
    setFont(HouseStyle::formFont(true));
    setSectionsClickable(false);
}

// Fills the section, then draws grey right and bottom edges as its grid lines. The title goes into
// a rect one pixel smaller, so the text's clip never paints over those lines. Painted columns get
// white text on the button-strip colour.
void LoanGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const bool painted = m_painted.contains(logicalIndex);
    painter->fillRect(rect, painted ? HouseStyle::kButtonStrip : HouseStyle::kGridHeader);
    painter->save();
    painter->setPen(QColor(128, 128, 128));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    drawCellText(painter, rect.adjusted(0, 0, -1, -1), text,
                 painted ? QColor(Qt::white) : QColor(Qt::black));
}

LoanGridDelegate::LoanGridDelegate(QList<int> painted, QObject* parent)
    : QStyledItemDelegate(parent), m_painted(std::move(painted)) {}

// Cells in painted columns keep their fill and black text whether selected or not. Other cells
// show the palette's highlight when selected, which hides any model background, and otherwise show
// that background or the page colour.
void LoanGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    // A row's own colour (a mark of the model's) stands before the column's.
    const QVariant own = index.data(Qt::BackgroundRole);
    if (m_painted.contains(index.column())) {
        // The painted columns keep their colours, selected or not.
        painter->fillRect(option.rect,
                          own.isValid() ? own.value<QColor>() : HouseStyle::kAmountColumn);
        drawCellText(painter, option.rect, text, Qt::black);
        return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QBrush background =
        own.isValid() ? QBrush(own.value<QColor>()) : QBrush(HouseStyle::kPagePanel);
    painter->fillRect(option.rect,
                      selected ? option.palette.brush(QPalette::Highlight) : background);
    drawCellText(painter, option.rect, text,
                 selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
}
