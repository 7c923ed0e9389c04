#pragma once

#include <QProcess>
#include <QString>
#include <memory>

// A private X server for tests whose faults show only under real window-system
// events: Xvfb on a free display, with openbox as window manager when it is
// installed, so windows have frames and focus moves as on a desktop. Without
// Xvfb the server is not running and says why.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // ":N", to be put into DISPLAY before the application object is made.
    QString display() const { return m_display; }

private:
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QString m_error;
};
