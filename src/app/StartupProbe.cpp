#include "app/StartupProbe.h"

#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace StartupProbe {

namespace {

class Watcher : public QObject {
public:
    Watcher(QWidget* window, qint64 launchNs) : QObject(window), m_launchNs(launchNs) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Once this painting has been handed to the display.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report() const {
        const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        std::fprintf(stderr, "startup-probe: window painted %.1f ms after launch\n",
                     double(nowNs - m_launchNs) / 1e6);
        std::fflush(stderr);
    }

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
    window->installEventFilter(new Watcher(window, launchNs));
}

} // namespace StartupProbe
