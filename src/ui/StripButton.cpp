/*
 * Creates the buttons of the button strips from a StripButtonLook. When the look asks for it, a
 * subclass is used that lets Return or Enter click the button that has the focus.
 */
#include "ui/StripButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class ReturnPressButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The keypad flag is masked off so that the keypad's Enter counts too; with any other
        // modifier the key goes on to QPushButton.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

QPushButton* makeStripButton(QWidget* parent, const QString& objectName, const QString& caption,
                             const StripButtonLook& look) {
    QPushButton* button = look.returnPresses ? new ReturnPressButton(caption, parent)
                                             : new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(look.font);
    HouseStyle::setTextColour(button, Qt::black);
    if (look.handCursor) {
        button->setCursor(Qt::PointingHandCursor);
    }
    // Not auto-default, so taking the focus never makes it the window's default button.
    button->setAutoDefault(false);
    if (look.focusFrame) {
        HouseStyle::frameKeyboardFocus(button);
    }
    return button;
}
