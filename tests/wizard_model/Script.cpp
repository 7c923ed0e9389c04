/*
 * Runs queued steps one at a time from the event loop, each after its own pause on a single-shot
 * timer. A step whose run returns false is polled every 10 ms until it returns true or its wait
 * passes its limit; that records a failure and drops the rest. then() queues an action that always
 * succeeds, waitFor() a test with no pause, and start() follows the queuing.
 */
#include "Script.h"

#include <QTimer>

void Script::then(int pause, std::function<void()> action) {
    m_actions.push_back({pause,
                         [action = std::move(action)] {
                             action();
                             return true;
                         },
                         QString(), 0});
}

void Script::waitFor(std::function<bool()> ready, const char* what, int limit) {
    m_actions.push_back({0, std::move(ready), QString::fromLatin1(what), limit});
}

void Script::start() {
    m_finished = m_actions.empty();
    m_failure.clear();
    m_waited = 0;
    if (!m_finished) {
        QTimer::singleShot(m_actions.front().pause, this, &Script::step);
    }
}

void Script::step() {
    Action& action = m_actions.front();
    if (!action.run()) {
        constexpr int kPoll = 10;
        m_waited += kPoll;
        // With the default limit of 5000, the failure comes on the 501st failed poll, when 5010 ms
        // have been counted.
        if (m_waited > action.limit) {
            m_failure = QStringLiteral("gave up waiting for %1").arg(action.what);
            m_actions.clear();
            m_finished = true;
            return;
        }
        QTimer::singleShot(kPoll, this, &Script::step);
        return;
    }
    // Reset so that the next wait counts only its own polls.
    m_waited = 0;
    m_actions.pop_front();
    if (m_actions.empty()) {
        m_finished = true;
        return;
    }
    QTimer::singleShot(m_actions.front().pause, this, &Script::step);
}
