#include "wizard/grids/EntryGrid.h"

#include "ui/GridTabEnds.h"
#include "ui/HouseStyle.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/EntryCellDelegate.h"
#include "wizard/grids/GridHeader.h"
#include "wizard/grids/GridLook.h"
#include "wizard/grids/SectionModel.h"

#include <QCoreApplication>
#include <QItemSelectionRange>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

QStringList frequencyItems(const SectionInfo& info) {
    return info.frequencies == Frequency::List::Pay ? Frequency::payNames() : Frequency::allNames();
}

// The keys that open a picker's list, as they open any drop-down list.
bool opensList(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    switch (event.key()) {
    case Qt::Key_F4:
    case Qt::Key_Space:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Down:
        return modifiers == Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace

EntryGrid::EntryGrid(BudgetSection& section, QWidget* parent)
    : QTableView(parent), m_model(new SectionModel(section, this)) {
    const SectionInfo& info = sectionInfo(section.id());
    setObjectName(GridLook::gridName(section.id()));
    setFont(HouseStyle::sansSerif());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, HouseStyle::kPagePanel);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);

    setHorizontalHeader(new GridHeader(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(GridLook::kRowHeight);
    verticalHeader()->setDefaultSectionSize(GridLook::kRowHeight);
    setModel(m_model);
    setItemDelegate(new EntryCellDelegate(this));
    const std::array<int, 4> widths = GridLook::columnWidths(section.id());
    for (int column = 0; column < 4; ++column) {
        setColumnWidth(column, widths.at(static_cast<std::size_t>(column)));
    }

    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A press on the current cell opens it for typing at once (below), not
    // after the double-click interval: keys typed meanwhile would find no
    // editor and be lost.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    letTabLeaveAtTheEnds(this);

    // The pickers sit on the viewport, above the cells, so they scroll and
    // clip with them.
    const GridLook::PickerNames names = GridLook::pickerNames(section.id());
    m_categoryPicker = new CellPicker(names.category, {}, viewport());
    if (info.hasFrequencyPicker) {
        m_frequencyPicker = new CellPicker(names.frequency, frequencyItems(info), viewport());
    }
    // Read as the page the grid stands on; a picker as the column it fills.
    setAccessibleName(GridLook::tabCaption(section.id()).trimmed());
    m_categoryPicker->setAccessibleName(info.headers[Column::Category]);
    if (m_frequencyPicker) {
        m_frequencyPicker->setAccessibleName(info.headers[Column::HowOften]);
        m_model->setChoices(Column::HowOften, frequencyItems(info));
    }
    for (CellPicker* picker : {m_categoryPicker, m_frequencyPicker}) {
        if (picker) {
            connect(picker, &CellPicker::listClosed, this, [this, picker] {
                // After a list opened by the keys, the keys move between cells
                // again. The grid becomes the window's focus now, before the
                // list has let the window have the keys back.
                if (m_listFromKeys == picker) {
                    m_listFromKeys = nullptr;
                    setFocus(Qt::OtherFocusReason);
                }
            });
        }
    }
    connect(m_categoryPicker, &CellPicker::chosen, this,
            [this] { writeIntoOwnCell(m_categoryPicker, m_categoryCell); });
    if (m_frequencyPicker) {
        connect(m_frequencyPicker, &CellPicker::chosen, this,
                [this] { writeIntoOwnCell(m_frequencyPicker, m_frequencyCell); });
    }
    // A picker shows what its cell holds, also after the cell was typed into.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                const QItemSelectionRange changed(topLeft, bottomRight);
                if (changed.contains(m_categoryCell)) {
                    showCellIn(m_categoryPicker, m_categoryCell);
                }
                if (m_frequencyPicker && changed.contains(m_frequencyCell)) {
                    showCellIn(m_frequencyPicker, m_frequencyCell);
                }
            });
}

void EntryGrid::setCategories(const QStringList& names) {
    m_categoryPicker->clear();
    m_categoryPicker->addItems(names);
    m_categoryPicker->setCurrentIndex(-1);
    m_model->setChoices(Column::Category, names);
}

void EntryGrid::reload() {
    hidePickers();
    m_model->reload();
}

QLineEdit* EntryGrid::openEditor() const {
    if (state() != QAbstractItemView::EditingState) {
        return nullptr;
    }
    for (auto* editor : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        // Visible to the grid: a page being left has hidden the grid, not its editor.
        if (!editor->isHidden()) {
            return editor;
        }
    }
    return nullptr;
}

void EntryGrid::commitEditing() {
    if (QLineEdit* editor = openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void EntryGrid::makeCurrent(int row, int column) {
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid()) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(index);
    scrollTo(index);
    selectCell(index);
}

void EntryGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool wasCurrent = pressed.isValid() && pressed == currentIndex();
    QTableView::mousePressEvent(event);
    // A press on the cell that is already current counts as well, and opens
    // a typed cell for typing.
    if (pressed.isValid() && pressed == currentIndex()) {
        selectCell(pressed);
        if (wasCurrent && event->button() == Qt::LeftButton && !isPickerColumn(pressed.column())) {
            edit(pressed);
        }
    }
}

void EntryGrid::keyboardSearch(const QString& /*search*/) {}

void EntryGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    markPickers();
}

void EntryGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    markPickers();
}

void EntryGrid::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::mouseMoveEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        selectCell(currentIndex());
    }
}

void EntryGrid::keyPressEvent(QKeyEvent* event) {
    if (CellPicker* picker = pickerOfCurrentCell(); picker && opensList(*event)) {
        openList(picker);
        event->accept();
        return;
    }
    const bool typed =
        !event->text().isEmpty() && event->text().at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && currentIndex().isValid()) {
        // An editor that lost the focus to a message box takes the key back.
        if (QLineEdit* editor = openEditor()) {
            editor->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(editor, event);
            return;
        }
        if (edit(currentIndex(), AnyKeyPressed, event)) {
            event->accept();
            return;
        }
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        selectCell(currentIndex());
    }
}

void EntryGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab and Shift+Tab inside a cell being typed move on from here, as from
    // the grid: the next cell is made current, not opened for typing, so the
    // arrows that follow move between cells, a picker column shows its picker,
    // and typing opens the cell as anywhere else.
    const QModelIndex before = currentIndex();
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem) {
        const QModelIndex next = moveCursor(
            hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (next.isValid() && next != before) {
            setCurrentIndex(next);
            selectCell(next);
        }
        return;
    }
    QTableView::closeEditor(editor, hint);
    if (currentIndex().isValid() && currentIndex() != before) {
        selectCell(currentIndex());
    }
}

void EntryGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    followCells();
}

void EntryGrid::updateGeometries() {
    QTableView::updateGeometries();
    followCells();
}

void EntryGrid::selectCell(const QModelIndex& index) {
    hidePickers();
    if (index.column() == Column::Category) {
        place(m_categoryPicker, index);
        m_categoryCell = index;
    } else if (index.column() == Column::HowOften && m_frequencyPicker) {
        place(m_frequencyPicker, index);
        m_frequencyCell = index;
    }
    markPickers();
    emit cellSelected(index.row(), index.column());
}

void EntryGrid::showCellIn(CellPicker* picker, const QModelIndex& cell) {
    picker->selectMatching(cell.data(Qt::DisplayRole).toString());
    picker->setNotCounted(cell.data(Qt::ToolTipRole).toString());
}

bool EntryGrid::isPickerColumn(int column) const {
    return column == Column::Category || (column == Column::HowOften && m_frequencyPicker);
}

CellPicker* EntryGrid::pickerOfCurrentCell() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return nullptr;
    }
    if (m_categoryCell == current && !m_categoryPicker->isHidden()) {
        return m_categoryPicker;
    }
    if (m_frequencyPicker && m_frequencyCell == current && !m_frequencyPicker->isHidden()) {
        return m_frequencyPicker;
    }
    return nullptr;
}

void EntryGrid::openList(CellPicker* picker) {
    m_listFromKeys = picker;
    picker->setFocus(Qt::OtherFocusReason);
    picker->showPopup();
}

void EntryGrid::markPickers() {
    const bool focused = hasFocus();
    for (CellPicker* picker : {m_categoryPicker, m_frequencyPicker}) {
        if (picker) {
            picker->setCurrentCellMark(focused && picker == pickerOfCurrentCell());
        }
    }
}

void EntryGrid::place(CellPicker* picker, const QModelIndex& index) {
    // On the cell's top-left corner, as wide as the whole column, as high as
    // the picker itself.
    const QRect cell = visualRect(index);
    picker->setGeometry(cell.x(), cell.y(), columnWidth(index.column()),
                        picker->sizeHint().height());
    showCellIn(picker, index);
    picker->show();
    picker->raise();
    // Tab from a cell being typed opens the next one for typing as well; that
    // editor stays above the picker, where the keys it takes can be seen.
    if (QLineEdit* editor = openEditor()) {
        editor->raise();
    }
}

void EntryGrid::hidePickers() {
    for (CellPicker* picker : {m_categoryPicker, m_frequencyPicker}) {
        if (!picker) {
            continue;
        }
        // A focused widget that hides passes the focus along its Tab chain,
        // which in a grid moves the current cell once more; the grid keeps it.
        if (picker->hasFocus()) {
            setFocus(Qt::OtherFocusReason);
        }
        picker->hide();
        picker->setCurrentCellMark(false);
    }
    m_categoryCell = QPersistentModelIndex();
    m_frequencyCell = QPersistentModelIndex();
}

void EntryGrid::followCells() {
    const auto follow = [this](CellPicker* picker, const QPersistentModelIndex& cell) {
        if (picker && !picker->isHidden() && cell.isValid()) {
            picker->move(visualRect(cell).topLeft());
        }
    };
    follow(m_categoryPicker, m_categoryCell);
    follow(m_frequencyPicker, m_frequencyCell);
}

void EntryGrid::writeIntoOwnCell(const CellPicker* picker, const QPersistentModelIndex& cell) {
    if (cell.isValid()) {
        m_model->choose(cell, picker->currentText());
    }
}
