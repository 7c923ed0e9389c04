#include "ui/HouseStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

// The application's style, except that a button with keyboard focus is drawn
// without the style's faint mark and gets a solid frame instead: dark on a
// push button's face, in the caption's colour round a check box or radio
// button, so it shows on a dark panel too.
class FocusFrameStyle : public QProxyStyle {
public:
    FocusFrameStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool framed =
            element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton;
        // The same rule as the platform's for when to show it: only once the
        // keyboard has moved the focus, not after a click.
        const bool marked = framed && button != nullptr && option->state.testFlag(State_HasFocus) &&
                            option->state.testFlag(State_KeyboardFocusChange);
        if (!marked) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton plain(*button);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        if (element == CE_PushButton) {
            HouseStyle::paintFocusFrame(*painter, option->rect);
        } else {
            HouseStyle::paintFocusFrame(*painter, option->rect,
                                        option->palette.color(QPalette::WindowText));
        }
    }
};

} // namespace

namespace HouseStyle {

void paintFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    constexpr int k = 2;
    for (const QRect& side : {QRect(rect.left(), rect.top(), rect.width(), k),
                              QRect(rect.left(), rect.bottom() - k + 1, rect.width(), k),
                              QRect(rect.left(), rect.top(), k, rect.height()),
                              QRect(rect.right() - k + 1, rect.top(), k, rect.height())}) {
        painter.fillRect(side, colour);
    }
}

void frameKeyboardFocus(QAbstractButton* button) {
    auto* style = new FocusFrameStyle;
    style->setParent(button);
    button->setStyle(style);
}

void frameKeyboardFocusIn(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Tool buttons (arrows) draw no caption of their own to frame.
        if (qobject_cast<QToolButton*>(button) == nullptr &&
            dynamic_cast<FocusFrameStyle*>(button->style()) == nullptr) {
            frameKeyboardFocus(button);
        }
    }
}

} // namespace HouseStyle
