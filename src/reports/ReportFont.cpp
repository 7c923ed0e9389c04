/*
 * Turns a report font into a QFont with its face, point size and both styles.
 */
#include "reports/ReportFont.h"

QFont ReportFont::toQFont() const {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
