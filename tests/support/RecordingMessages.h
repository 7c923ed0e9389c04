#pragma once

#include "common/MessageSeam.h"

#include <QList>
#include <QString>
#include <deque>

// Message seam for tests: records every box and answers from a queue. A box
// that has no queued answer is answered Ok / No and still recorded. Each
// fixture owns its own instance, so nothing leaks from one test to the next.
class RecordingMessages final : public MessageSeam {
public:
    struct Shown {
        MessageKind kind;
        QString text;
        MessageButtons buttons;
    };

    MessageAnswer show(MessageKind kind, const QString& text, MessageButtons buttons,
                       QWidget* parent) override;

    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() {
        m_shown.clear();
        m_answers.clear();
    }
    size_t unusedAnswers() const { return m_answers.size(); }

private:
    QList<Shown> m_shown;
    std::deque<MessageAnswer> m_answers;
};
