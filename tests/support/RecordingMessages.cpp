/*
 * Records each box shown and answers it from the front of the queue. When the queue is empty, an
 * Ok-only box gets Ok and any other box gets No.
 */
#include "support/RecordingMessages.h"

MessageAnswer RecordingMessages::show(MessageKind kind, const QString& text, MessageButtons buttons,
                                      QWidget*) {
    m_shown.append({kind, text, buttons});
    if (!m_answers.empty()) {
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const Shown& s : m_shown) {
        out.append(s.text);
    }
    return out;
}
