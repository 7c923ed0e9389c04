#pragma once

#include <QColor>
#include <QRect>

class QImage;
class QWidget;

// Contrast as the accessibility guidelines measure it: the ratio of the
// lighter colour's relative luminance to the darker one's, each plus 0.05.
// From 1 (no difference) to 21 (black against white); 3 is the least for a
// control's marks to be told apart.
double contrastRatio(const QColor& a, const QColor& b);

// Two renderings of the same widget: the strongest contrast between the
// colour a pixel of `area` had before and the one it has after. 1 when no
// pixel of the area changed.
double strongestChange(const QImage& before, const QImage& after, const QRect& area);

// Moves the keyboard focus onto `widget` (a button, a spinner) with the Tab
// key, as a person would, and measures how its look changed: the strongest
// change on each of its four edges, and of those the weakest. A clear focus
// frame changes every edge. 1 when the widget could not be reached with Tab.
double focusFrameContrast(QWidget* widget);
