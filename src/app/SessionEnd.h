#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QGuiApplication;
class QSocketNotifier;

// The end of the desktop session. When the desktop asks the program to save
// before it logs out (commitDataRequest), `keep` runs at once; the program
// stays, as Qt asks of it, until the session ends it. On SIGTERM (a logout or
// shutdown that ends processes, `kill`) `keep` runs and then `end`, which must
// not return. Undone when this goes.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    SessionEnd(QGuiApplication& app, std::function<void()> keep, std::function<void()> end);
    ~SessionEnd() override;

private:
    void terminated();

    std::function<void()> m_keep;
    std::function<void()> m_end;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
