/*
 * Builds the Arial font that the charts use, at a given size and weight.
 */
#include "charts/ChartFonts.h"

#include <QString>

QFont chartFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
