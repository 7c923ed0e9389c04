#include "support/Wheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

void turnWheel(QWidget* window, QPoint pos, int delta) {
    QWidget* top = QApplication::activePopupWidget();
    QPoint local = pos;
    if (top) {
        local = top->mapFromGlobal(window->mapToGlobal(pos));
    } else {
        top = window;
    }
    QWidget* target = top->childAt(local);
    if (!target) {
        target = top;
    }
    const QPoint inTarget = target->mapFrom(top, local);
    QWheelEvent event(inTarget, target->mapToGlobal(inTarget), QPoint(), QPoint(0, delta),
                      Qt::NoButton, QApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    // Only a turn that comes from the window system travels on to the parents;
    // sendEvent() would mark it as the program's own.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}
