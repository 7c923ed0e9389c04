/*
 * Brings the end of the session into the event loop. Qt's commitDataRequest runs keep. On Unix, a
 * SIGTERM handler writes one byte into a socket pair whose other end a QSocketNotifier watches, so
 * terminated runs keep and then end outside the signal handler.
 */
#include "app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The signal handler may only write a byte; the event loop reads it.
int signalPair[2] = {-1, -1};
// The handler that was in place before, which the destructor puts back.
struct sigaction termBefore {};

extern "C" void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPair[0], &byte, 1);
}
#endif

} // namespace

SessionEnd::SessionEnd(QGuiApplication& app, std::function<void()> keep, std::function<void()> end)
    : m_keep(std::move(keep)), m_end(std::move(end)) {
#if QT_CONFIG(sessionmanager)
    connect(&app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { m_keep(); });
#else
    Q_UNUSED(app)
#endif
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPair) != 0) {
        // Without the socket pair, SIGTERM keeps its earlier handling and only the commit request
        // is wired.
        return;
    }
    ::fcntl(signalPair[0], F_SETFL, O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(signalPair[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SessionEnd::terminated);
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &termBefore);
#endif
}

SessionEnd::~SessionEnd() {
#ifdef Q_OS_UNIX
    // Undone only when the constructor got as far as the notifier.
    if (m_notifier) {
        ::sigaction(SIGTERM, &termBefore, nullptr);
        m_notifier.reset();
        ::close(signalPair[0]);
        ::close(signalPair[1]);
        signalPair[0] = signalPair[1] = -1;
    }
#endif
}

void SessionEnd::terminated() {
#ifdef Q_OS_UNIX
    char byte = 0;
    // Drains the byte so the notifier does not fire again for it.
    [[maybe_unused]] const ssize_t read = ::read(signalPair[1], &byte, 1);
#endif
    m_keep();
    m_end();
}
