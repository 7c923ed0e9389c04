/*
 * Times start-up. watch installs an application-wide event filter that waits for the first paint
 * of any widget inside the given window. After the event loop next turns, it prints the
 * milliseconds since the launch time read from the environment. A value that does not parse as a
 * number turns the probe off.
 */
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
    Watcher(QWidget* window, const char* what, qint64 launchNs)
        : QObject(window), m_window(window), m_what(what), m_launchNs(launchNs) {}

    // Any part of the window counts: children may cover it entirely.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_done) {
            return false;
        }
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->window() == m_window) {
            // Set first, so later paints never report again, although the filter stays installed.
            m_done = true;
            // Once this painting has been handed to the display.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() const {
        // The millisecond clock scaled to nanoseconds to match the launch value; the result keeps
        // millisecond resolution.
        const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        std::fprintf(stderr, "startup-probe: %s painted %.1f ms after launch\n", m_what,
                     double(nowNs - m_launchNs) / 1e6);
        std::fflush(stderr);
    }

    QWidget* m_window;
    const char* m_what;
    qint64 m_launchNs;
    bool m_done = false;
};

} // namespace

void watch(QWidget* window, const char* what) {
    bool ok = false;
    // Any text that does not parse as an integer, empty included, leaves ok false.
    const qint64 launchNs = qEnvironmentVariable("DAWNPATH_STARTUP_PROBE").toLongLong(&ok);
    if (!ok) {
        return;
    }
    // Parented to the window, the watcher goes when the window goes.
    QCoreApplication::instance()->installEventFilter(new Watcher(window, what, launchNs));
}

} // namespace StartupProbe
