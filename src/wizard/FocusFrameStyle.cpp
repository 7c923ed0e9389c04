#include "wizard/HouseStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

constexpr int kFrameWidth = 2;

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
        const QRect r = option->rect;
        const int k = kFrameWidth;
        for (const QRect& side : {QRect(r.left(), r.top(), r.width(), k),
                                  QRect(r.left(), r.bottom() - k + 1, r.width(), k),
                                  QRect(r.left(), r.top(), k, r.height()),
                                  QRect(r.right() - k + 1, r.top(), k, r.height())}) {
            painter->fillRect(side, Qt::black);
        }
    }
};

} // namespace

namespace HouseStyle {

void frameKeyboardFocus(QAbstractButton* button) {
    auto* style = new FocusFrameStyle;
    style->setParent(button);
    button->setStyle(style);
}

} // namespace HouseStyle
