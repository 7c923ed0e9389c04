#include "ui/HouseStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

// The application's style, except that a push button with keyboard focus is
// drawn without the style's faint mark and gets a solid frame instead.
class FocusFrameStyle : public QProxyStyle {
public:
    FocusFrameStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // The same rule as the platform's for when to show it: only once the
        // keyboard has moved the focus, not after a click.
        const bool marked = element == CE_PushButton && button != nullptr &&
                            option->state.testFlag(State_HasFocus) &&
                            option->state.testFlag(State_KeyboardFocusChange);
        if (!marked) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton plain(*button);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        HouseStyle::paintFocusFrame(*painter, option->rect);
    }
};

} // namespace

namespace HouseStyle {

void paintFocusFrame(QPainter& painter, const QRect& rect) {
    constexpr int k = 2;
    for (const QRect& side : {QRect(rect.left(), rect.top(), rect.width(), k),
                              QRect(rect.left(), rect.bottom() - k + 1, rect.width(), k),
                              QRect(rect.left(), rect.top(), k, rect.height()),
                              QRect(rect.right() - k + 1, rect.top(), k, rect.height())}) {
        painter.fillRect(side, Qt::black);
    }
}

void frameKeyboardFocus(QAbstractButton* button) {
    auto* style = new FocusFrameStyle;
    style->setParent(button);
    button->setStyle(style);
}

} // namespace HouseStyle
