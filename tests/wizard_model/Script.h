#pragma once

#include <QObject>
#include <deque>
#include <functional>

// A person's actions, each after its own pause, run from the event loop: the
// script goes on inside any modal window its actions open, as a person does.
class Script : public QObject {
    Q_OBJECT
public:
    // After `pause` milliseconds, `action`.
    void then(int pause, std::function<void()> action);
    // Waits until `ready` holds (a window has opened, a list is shown); a
    // failure once `limit` milliseconds have passed.
    void waitFor(std::function<bool()> ready, const char* what, int limit = 5000);

    // Runs the actions; finished() once the last has run or one failed.
    void start();
    bool finished() const { return m_finished; }
    QString failure() const { return m_failure; }

private:
    struct Action {
        int pause;
        std::function<bool()> run; // false: run again shortly
        QString what;
        int limit;
    };
    void step();

    std::deque<Action> m_actions;
    bool m_finished = true;
    QString m_failure;
    int m_waited = 0;
};
