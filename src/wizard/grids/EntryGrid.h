#pragma once

#include "budget/BudgetSheet.h"

#include <QPersistentModelIndex>
#include <QTableView>

class CellPicker;
class QLineEdit;
class SectionModel;

// One section's entry grid. Every cell the user makes current, by mouse or by
// keyboard, is a cell selection: the pickers of this grid are hidden, the
// one of the new cell's column (0 or 3) is laid over the cell, and
// cellSelected() asks the window to recalculate.
class EntryGrid : public QTableView {
    Q_OBJECT
public:
    explicit EntryGrid(BudgetSection& section, QWidget* parent = nullptr);

    SectionModel* sectionModel() const { return m_model; }
    CellPicker* categoryPicker() const { return m_categoryPicker; }
    CellPicker* frequencyPicker() const { return m_frequencyPicker; }

    // The category picker's items, in the catalogue's order.
    void setCategories(const QStringList& names);
    // Call after the section's rows were laid out afresh; hides the pickers.
    void reload();
    // Puts the text of a cell being typed into the cell and closes its editor.
    void commitEditing();
    // Takes the focus and makes the cell current as the user would, a cell
    // selection.
    void makeCurrent(int row, int column);

signals:
    void cellSelected(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Typing always edits the current cell; a key never jumps to a row whose
    // text starts with it.
    void keyboardSearch(const QString& search) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    QLineEdit* openEditor() const;
    bool isPickerColumn(int column) const;
    // The picker shows the cell's text as it stands, marked when it counts for nothing.
    static void showCellIn(CellPicker* picker, const QModelIndex& cell);
    // The picker laid over the current cell, if any.
    CellPicker* pickerOfCurrentCell() const;
    // Opens a picker's list from the keyboard; the grid takes the focus back
    // when the list closes.
    void openList(CellPicker* picker);
    // The current cell's focus frame, drawn by the picker where one covers it.
    void markPickers();
    void selectCell(const QModelIndex& index);
    void place(CellPicker* picker, const QModelIndex& index);
    void hidePickers();
    void followCells();
    void writeIntoOwnCell(const CellPicker* picker, const QPersistentModelIndex& cell);

    SectionModel* m_model;
    CellPicker* m_categoryPicker = nullptr;
    CellPicker* m_frequencyPicker = nullptr;
    QPersistentModelIndex m_categoryCell;
    QPersistentModelIndex m_frequencyCell;
    CellPicker* m_listFromKeys = nullptr;
};
