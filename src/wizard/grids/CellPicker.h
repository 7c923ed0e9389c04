#pragma once

#include <QComboBox>

// A drop-down list laid over a grid cell: the user can only choose. It tells
// only when the user chose an item; leaving it changes nothing. It takes the
// focus only from a click, and the wheel scrolls the grid beneath it.
class CellPicker : public QComboBox {
    Q_OBJECT
public:
    CellPicker(const QString& name, const QStringList& items, QWidget* parent = nullptr);

    // Selects the first item equal to text without regard to letter case, or none.
    void selectMatching(const QString& text);

signals:
    void chosen();
};
