#pragma once

#include <QComboBox>

// A drop-down list laid over a grid cell: the user can only choose. It tells
// only when the user chose an item; leaving it changes nothing. It takes the
// focus only from a click or from the grid's list keys, and the wheel
// scrolls the grid beneath it.
class CellPicker : public QComboBox {
    Q_OBJECT
public:
    CellPicker(const QString& name, const QStringList& items, QWidget* parent = nullptr);

    // Selects the item spelt exactly as the cell's text. Any other text is
    // shown as it stands, never as an item it is not.
    void selectMatching(const QString& text);
    // A text the totals do not count: shown in the shortfall colour, with
    // the reason as tooltip and for screen readers.
    void setNotCounted(const QString& reason);
    // Draws the grid's current-cell frame, which the picker covers.
    void setCurrentCellMark(bool marked);

    void hidePopup() override;

signals:
    void chosen();
    void listClosed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_marked = false;
};
