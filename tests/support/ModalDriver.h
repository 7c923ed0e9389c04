#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>

class QWidget;

// Answers the modal windows a widget test expects, in order, while their
// modal loops run. A modal window that is not expected, or one still open
// when the time is up, is recorded as a failure and closed, so a test never
// hangs on a modal loop. Steps not taken fail the test when the driver goes.
class ModalDriver : public QObject {
    Q_OBJECT
public:
    explicit ModalDriver(std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~ModalDriver() override;

    // When the modal window named `windowName` is up, run `action` on it.
    ModalDriver& expect(const QString& windowName, std::function<void(QWidget*)> action);
    // When it is up, click its child (a button or a link) named `buttonName`.
    ModalDriver& click(const QString& windowName, const QString& buttonName);
    // A modal window that closes by itself (the splash): left alone until the
    // time is up.
    ModalDriver& letRun(const QString& windowName);

    bool allTaken() const { return m_steps.empty(); }
    const QStringList& failures() const { return m_failures; }
    // Windows whose steps ran, by name, in order.
    const QStringList& handled() const { return m_handled; }

private:
    struct Step {
        QString window;
        std::function<void(QWidget*)> action;
    };
    void poll();
    void fail(const QString& text, QWidget* modal);

    static constexpr int kPollsBeforeUnexpected = 20;

    std::deque<Step> m_steps;
    QStringList m_letRun;
    QStringList m_failures;
    QStringList m_handled;
    QTimer m_timer;
    std::chrono::steady_clock::time_point m_deadline;
    QWidget* m_unexpected = nullptr; // compared only, never used
    int m_unexpectedPolls = 0;
};
