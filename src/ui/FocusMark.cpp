/*
 * Lays a child widget over a watched widget and draws the house frame on it. The overlay is shown
 * on focus-in only when the window records a keyboard focus change, hidden on focus-out, and kept
 * the widget's size on each resize. Being the widget's child, it is deleted with the widget. Mouse
 * presses pass through it, and it never takes the focus itself.
 */
#include "ui/FocusMark.h"

#include "ui/HouseStyle.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Laid over the widget, letting every press through to it.
class FocusFrameOverlay : public QWidget {
public:
    FocusFrameOverlay(QWidget* watched, int inset) : QWidget(watched), m_inset(inset) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            if (widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
                setGeometry(widget->rect());
                raise();
                show();
            }
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(widget->rect());
            break;
        default:
            break;
        }
        // Returns false, so the watched widget still handles every event itself.
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // In the widget's text colour, which shows on its background.
        HouseStyle::paintFocusFrame(painter, rect().adjusted(m_inset, m_inset, -m_inset, -m_inset),
                                    parentWidget()->palette().color(QPalette::Text));
    }

private:
    int m_inset;
};

} // namespace

void markKeyboardFocus(QWidget* widget, int inset) {
    new FocusFrameOverlay(widget, inset);
}
