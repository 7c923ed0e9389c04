/*
 * Starts Xvfb and, when it is installed, openbox for a test. It learns the display number from
 * Xvfb itself, then waits for the display's socket before the display is used. Any failure records
 * its reason in m_error and returns early, which makes running() false and leaves the later steps
 * undone. Both child processes are set to receive SIGTERM when the test process dies. The
 * destructor stops the window manager first and then the server, killing either one that ignores
 * SIGTERM.
 */
#include "support/XServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Checks ready() every 20 ms and gives up only once the limit has passed. A ready() that is true
// on the first call returns at once.
bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// A server left behind by a test that crashed would hold its display, and
// the pipes of whoever ran the test, for good.
void endWithTheTest(QProcess& process) {
    // The modifier runs in the child between fork and exec. PR_SET_PDEATHSIG asks the kernel to
    // send SIGTERM when the parent dies.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

XServer::XServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed");
        return;
    }
    // The server chooses a free display itself and says which: two tests that
    // start at once would otherwise both take the first free number, and one
    // would drive the other's server.
    int chosen[2];
    if (::pipe(chosen) != 0) {
        m_error = QStringLiteral("no pipe for Xvfb's display number");
        return;
    }
    ::fcntl(chosen[0], F_SETFD, FD_CLOEXEC);
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTheTest(*m_server);
    m_server->start(xvfb,
                    {QStringLiteral("-displayfd"), QString::number(chosen[1]),
                     QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ::close(chosen[1]);
    QByteArray number;
    if (m_server->waitForStarted(5000)) {
        pollfd wait{chosen[0], POLLIN, 0};
        char c = 0;
        // Reads one byte at a time until a newline, end-of-file, an error or 10 s without data.
        // For example, "1\n" yields "1" and the display ":1".
        while (::poll(&wait, 1, 10000) > 0 && ::read(chosen[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
    }
    ::close(chosen[0]);
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb did not start");
        return;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    // With -nolisten tcp, clients reach the display only through this local socket, so its
    // existence is awaited before DISPLAY is handed out.
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(number);
    if (!waitFor([&] { return QFile::exists(socket); }, std::chrono::seconds(10))) {
        m_error = QStringLiteral("Xvfb did not start on %1").arg(m_display);
        return;
    }
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (!openbox.isEmpty()) {
        m_windowManager = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        m_windowManager->setProcessEnvironment(environment);
        endWithTheTest(*m_windowManager);
        m_windowManager->start(openbox, {});
        // A window manager that fails to start is not recorded as an error; the server stays
        // usable.
        m_windowManager->waitForStarted(5000);
        QThread::msleep(300); // until it manages the screen
    }
}

XServer::~XServer() {
    // The window manager goes first, while its display still exists. Each process gets 3 s to end
    // after SIGTERM, then another 3 s after a kill.
    for (QProcess* process : {m_windowManager.get(), m_server.get()}) {
        if (process != nullptr && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
}
