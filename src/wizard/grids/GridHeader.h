#pragma once

#include <QHeaderView>

// The grid's header row: header colour with the amount column's header in
// blue with white text, text 2 pixels in from the top-left, grid lines.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
