#pragma once

#include <QList>
#include <QString>

enum class CellAlign { Left, Right };

// One boxed cell of a report row, in centimetres from the paper's left edge.
struct ReportColumn {
    double left = 0;
    double width = 0;
    CellAlign align = CellAlign::Left;
    QString heading;

    double right() const { return left + width; }
};

using ColumnSet = QList<ReportColumn>;
