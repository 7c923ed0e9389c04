#include "wizard/grids/EntryGrid.h"

#include "ui/HouseStyle.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/EntryCellDelegate.h"
#include "wizard/grids/GridHeader.h"
#include "wizard/grids/GridLook.h"
#include "wizard/grids/SectionModel.h"

#include <QItemSelectionRange>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

QStringList frequencyItems(const SectionInfo& info) {
    return info.frequencies == Frequency::List::Pay ? Frequency::payNames() : Frequency::allNames();
}

} // namespace

EntryGrid::EntryGrid(BudgetSection& section, QWidget* parent)
    : QTableView(parent), m_model(new SectionModel(section, this)) {
    const SectionInfo& info = sectionInfo(section.id());
    setObjectName(info.gridName);
    setFont(HouseStyle::sansSerif());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, HouseStyle::pagePanel);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);

    setHorizontalHeader(new GridHeader(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(GridLook::rowHeight);
    verticalHeader()->setDefaultSectionSize(GridLook::rowHeight);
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
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);

    // The pickers sit on the viewport, above the cells, so they scroll and
    // clip with them.
    const GridLook::PickerNames names = GridLook::pickerNames(section.id());
    m_categoryPicker = new CellPicker(names.category, {}, viewport());
    if (info.hasFrequencyPicker) {
        m_frequencyPicker = new CellPicker(names.frequency, frequencyItems(info), viewport());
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
                    m_categoryPicker->selectMatching(m_categoryCell.data().toString());
                }
                if (m_frequencyPicker && changed.contains(m_frequencyCell)) {
                    m_frequencyPicker->selectMatching(m_frequencyCell.data().toString());
                }
            });
}

void EntryGrid::setCategories(const QStringList& names) {
    m_categoryPicker->clear();
    m_categoryPicker->addItems(names);
    m_categoryPicker->setCurrentIndex(-1);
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
        if (editor->isVisible()) {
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
    QTableView::mousePressEvent(event);
    // A press on the cell that is already current counts as well.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (pressed.isValid() && pressed == currentIndex()) {
        selectCell(pressed);
    }
}

void EntryGrid::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::mouseMoveEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        selectCell(currentIndex());
    }
}

void EntryGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        selectCell(currentIndex());
    }
}

void EntryGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab and Shift+Tab inside a cell being typed move on from here.
    const QModelIndex before = currentIndex();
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
    emit cellSelected(index.row(), index.column());
}

void EntryGrid::place(CellPicker* picker, const QModelIndex& index) {
    // On the cell's top-left corner, as wide as the whole column, as high as
    // the picker itself.
    const QRect cell = visualRect(index);
    picker->setGeometry(cell.x(), cell.y(), columnWidth(index.column()),
                        picker->sizeHint().height());
    picker->selectMatching(index.data(Qt::DisplayRole).toString());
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
