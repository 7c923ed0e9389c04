#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// The house look shared by the three loan windows: colours, the form font and
// the small builders for panels, headings and value labels.
namespace LoanStyle {

inline const QColor kTopPanel{0, 0, 140};
inline const QColor kPagePanel{243, 218, 194};
inline const QColor kHeaderRow{226, 168, 109};
inline const QColor kButtonStrip{96, 124, 176};
inline const QColor kPaintedCell{222, 228, 239};
inline const QColor kHeadingBand{0, 0, 102};
inline const QColor kValueText{0, 0, 255};
inline const QColor kArrow{128, 0, 0};

// 8-point "MS Sans Serif", as the forms ask for, or Arial where it is missing.
QFont formFont(bool bold = false);

// Fills the widget's background with one colour.
void paintBackground(QWidget* widget, const QColor& colour);

// A read-only, borderless text in yellow bold on the dark top panel.
QWidget* makeIntroMemo(const QString& objectName, const QStringList& lines, QWidget* parent);

// A centred white bold heading on the dark band above a group or grid.
QLabel* makeHeading(const QString& objectName, const QString& text, QWidget* parent);

// A bold caption in black.
QLabel* makeCaption(const QString& text, QWidget* parent);

// A framed group headed by a heading band; its rows go into `rows`.
QFrame* makeGroup(const QString& heading, QWidget* parent, QGridLayout*& rows);

// An empty blue bold label that shows a result.
QLabel* makeValueLabel(const QString& objectName, QWidget* parent);

// A footer button: bold black caption with a hint.
QPushButton* makeFooterButton(const QString& objectName, const QString& caption,
                              const QString& hint, QWidget* parent);

// The "<" arrow beside a solved field, hidden until a calculation chooses it.
QLabel* makeArrow(const QString& objectName, QWidget* parent);

} // namespace LoanStyle
