/*
 * Answers modal windows for tests. Steps queued with expect() or click() run in order, each
 * against the active modal window whose object name matches. A 5 ms timer polls from construction.
 * Windows named with letRun() are left alone. An unmatched window that stays for several polls, or
 * any modal still open after the time limit, is recorded and closed. The destructor reports those
 * failures and every step that was never reached.
 */
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

ModalDriver::ModalDriver(std::chrono::milliseconds limit)
    : m_deadline(std::chrono::steady_clock::now() + limit) {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::~ModalDriver() {
    for (const Step& step : m_steps) {
        ADD_FAILURE() << "modal window never shown: " << step.window.toStdString();
    }
    for (const QString& failure : m_failures) {
        ADD_FAILURE() << failure.toStdString();
    }
}

ModalDriver& ModalDriver::expect(const QString& windowName, std::function<void(QWidget*)> action) {
    m_steps.push_back({windowName, std::move(action)});
    return *this;
}

ModalDriver& ModalDriver::click(const QString& windowName, const QString& buttonName) {
    return expect(windowName, [buttonName](QWidget* window) {
        // A missing button is recorded as a failure. The window stays open until the
        // unexpected-window check or the time limit closes it.
        auto* button = window->findChild<QWidget*>(buttonName);
        if (button == nullptr) {
            ADD_FAILURE() << "no button " << buttonName.toStdString() << " in "
                          << window->objectName().toStdString();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

ModalDriver& ModalDriver::letRun(const QString& windowName) {
    m_letRun.append(windowName);
    return *this;
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        m_unexpected = nullptr;
        return;
    }
    if (std::chrono::steady_clock::now() > m_deadline) {
        fail(QStringLiteral("modal window still open when the time was up: ") + modal->objectName(),
             modal);
        return;
    }
    if (m_letRun.contains(modal->objectName())) {
        return;
    }
    if (m_steps.empty() || m_steps.front().window != modal->objectName()) {
        // A dialog that has just closed uncovers the window beneath it for a
        // moment before the next one opens; only one that stays is unexpected.
        m_unexpectedPolls = modal == m_unexpected ? m_unexpectedPolls + 1 : 1;
        m_unexpected = modal;
        if (m_unexpectedPolls >= kPollsBeforeUnexpected) {
            fail(QStringLiteral("unexpected modal window: ") + modal->objectName(), modal);
        }
        return;
    }
    m_unexpected = nullptr;
    // The step is copied and removed before its action runs. An action that opens a modal window
    // runs a nested loop, and poll must already see the next step there.
    const Step step = m_steps.front();
    m_steps.pop_front();
    m_handled.append(step.window);
    step.action(modal);
}

void ModalDriver::fail(const QString& text, QWidget* modal) {
    m_failures.append(text);
    // Rejecting a dialog ends its exec loop. Other widgets are only hidden, and poll then passes
    // over a hidden modal.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
    } else {
        modal->hide();
    }
}
