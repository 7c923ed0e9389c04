#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QPainter;
class QRect;
class QWidget;

// The house look shared by every window: colours, the named fonts and the
// pictures compiled into the program.
namespace HouseStyle {

inline const QColor kButtonStrip{0x60, 0x7C, 0xB0};
inline const QColor kPagePanel{0xF3, 0xDA, 0xC2};
inline const QColor kGridHeader{0xE2, 0xA8, 0x6D};
inline const QColor kAmountColumn{0xDE, 0xE4, 0xEF};
inline const QColor kHeaderBand{0x00, 0x00, 0x8C};
inline const QColor kDarkPanel{0x00, 0x00, 0x66};
// What the budget does not cover: rate-table rows on screen and on paper.
inline const QColor kShortfall{0xF2, 0x9E, 0x9E};
// Income and what is left of it, and spending and what is overspent: the
// Summary's totals and the slices of the income chart.
inline const QColor kIncomeFigure{0x00, 0x80, 0x00};
inline const QColor kSpendingFigure{0x80, 0x00, 0x00};

// "MS Sans Serif" at a pixel height (8 point is 11 pixels). Where it is not
// installed an Arial-compatible face stands in, which keeps the widths close.
QFont sansSerif(int pixels = 11, bool bold = true);

// The dialogs' 8-point "MS Sans Serif", or Arial where it is missing: the
// general substitute is much wider, and grids and forms no longer fit.
QFont formFont(bool bold = false);

// "Arial" at a pixel height.
QFont arial(int pixels, bool bold = false, bool italic = false);

// Places a window of its final size in the middle of the primary screen.
void centreOnScreen(QWidget* window);

// Fills the widget's background with a colour.
void setBackground(QWidget* widget, const QColor& colour);

// Sets a widget's text colour.
void setTextColour(QWidget* widget, const QColor& colour);

// Gives a button a clear frame while it has the keyboard focus: the
// platform's own mark hardly shows on the strips' blue, on a default button
// or round a caption on a dark panel.
void frameKeyboardFocus(QAbstractButton* button);
// The same for every push button, check box and radio button of a window.
void frameKeyboardFocusIn(QWidget* window);

// The house's keyboard-focus mark: a solid frame two pixels wide just inside
// `rect`, dark unless another colour shows better.
void paintFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour = Qt::black);

// A picture from the program's resources by file name ("logo.png").
QPixmap picture(const QString& name);

} // namespace HouseStyle
