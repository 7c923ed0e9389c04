#include "ui/WheelGuard.h"

#include <QComboBox>
#include <QEvent>

namespace {

class WheelPasser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            // Ignored and filtered: the application hands the turn on to the
            // widget beneath, which scrolls.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepWheelForScrolling(QComboBox* list) {
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(new WheelPasser(list));
}
