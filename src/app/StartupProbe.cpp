#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace StartupProbe {

namespace {

class Watcher : public QObject {
public:
    Watcher(QWidget* window, qint64 launchNs)
        : QObject(window), m_window(window), m_launchNs(launchNs) {}

    // Any part of the window counts: children may cover it entirely.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_done) {
            return false;
        }
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->window() == m_window) {
            m_done = true;
            // Once this painting has been handed to the display.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() const {
        const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        std::fprintf(stderr, "startup-probe: window painted %.1f ms after launch\n",
                     double(nowNs - m_launchNs) / 1e6);
        std::fflush(stderr);
    }

    QWidget* m_window;
    qint64 m_launchNs;
    bool m_done = false;
};

} // namespace

void watch(QWidget* window) {
    bool ok = false;
    const qint64 launchNs = qEnvironmentVariable("DAWNPATH_STARTUP_PROBE").toLongLong(&ok);
    if (!ok) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new Watcher(window, launchNs));
}

} // namespace StartupProbe
