#pragma once

#include "ui/HouseStyle.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QStringList>

class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The look shared by the three loan windows (besides the house style): their
// own colours and the small builders for panels, headings and value labels.
namespace LoanStyle {

inline const QColor kValueText{0, 0, 255};
inline const QColor kArrow{128, 0, 0};

// The height of the loan windows' boxes and lists.
constexpr int kBoxHeight = 21;

// Sets up one of the loan windows: name, caption, title-bar buttons, font and
// fixed size; returns the column its panels go into, top to bottom.
QVBoxLayout* setUpWindow(QDialog* window, const QString& objectName, const QString& caption,
                         QSize size);
// A drop-down list of fixed choices at the loan windows' box height, which
// lets the wheel scroll the window past it.
QComboBox* makeChoiceList(const QString& name, const QStringList& items, QWidget* parent);

// Adds a "caption: value" row to a group of figures and returns the value
// label, read with its caption by screen readers.
QLabel* addFigureRow(QGridLayout* rows, const QString& captionText, const QString& valueName,
                     QWidget* parent, QLabel** captionOut = nullptr);

// A window set up above that changes its designed size (a column shown or
// hidden) keeps growing from the new size when its texts need more.
void setDesignedSize(QDialog* window, QSize size);

// The dark top panel of a loan window, `height` pixels high, holding its
// introduction as makeIntroMemo() writes it.
QWidget* makeIntroPanel(int height, const QStringList& lines, QWidget* parent);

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

// A footer button: bold black caption with a hint. It is never the window's
// default button: Return presses it only while it has the focus.
QPushButton* makeFooterButton(const QString& objectName, const QString& caption,
                              const QString& hint, QWidget* parent);

// The button strip under the calculator and the features window: the way
// back on the left, "Loan Report" (hidden until there is a loan) and "Clear
// Values" on the right.
struct LoanFooter {
    QWidget* strip;
    QPushButton* exit;
    QPushButton* report;
    QPushButton* clear;
};
LoanFooter makeLoanFooter(const QString& exitCaption, QWidget* parent);

// The button strip under the Loan Report and Budget and Loan windows: the way
// back on the left, a print button with the print icon on the right.
struct FooterButtonText {
    QString objectName;
    QString caption;
    QString hint;
};
struct BackPrintFooter {
    QWidget* strip;
    QPushButton* back;
    QPushButton* print;
};
BackPrintFooter makeBackPrintFooter(const FooterButtonText& back, const FooterButtonText& print,
                                    QWidget* parent);
// The same strip with two plain buttons: the way back (or Cancel) on the
// left, the way on on the right.
BackPrintFooter makeTwoButtonFooter(const FooterButtonText& back, const FooterButtonText& on,
                                    QWidget* parent);

// The "<" arrow beside a solved field, hidden until a calculation chooses it.
QLabel* makeArrow(const QString& objectName, QWidget* parent);

} // namespace LoanStyle
