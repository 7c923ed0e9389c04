#include "loanui/DateBox.h"

#include "common/TypedDate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

DateBox::DateBox(const RegionalSettings& regional, QWidget* parent)
    : QDateEdit(parent), m_regional(regional) {
    setDisplayFormat(m_regional.shortDateFormat());
    setCalendarPopup(true);
    lineEdit()->installEventFilter(this);
}

QValidator::State DateBox::validate(QString& input, int& pos) const {
    // Half a typed date is no date yet; it is read when the typing ends.
    if (m_typing) {
        return QValidator::Intermediate;
    }
    return QDateEdit::validate(input, pos);
}

void DateBox::stepBy(int steps) {
    finishTyping(true);
    QDateEdit::stepBy(steps);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit()) {
        return QDateEdit::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return QDateEdit::eventFilter(watched, event);
    }
    if (m_typing) {
        toText(event);
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return QDateEdit::eventFilter(watched, event);
    }
    lineEdit()->event(event);
    // A plain click, not a drag: the part under the pointer is typed over next.
    if (!lineEdit()->hasSelectedText()) {
        setSelectedSection(currentSection());
    }
    return true;
}

bool DateBox::focusNextPrevChild(bool next) {
    if (m_typing) {
        // A whole date was typed: Tab leaves the box instead of moving to its next part.
        finishTyping(true);
        return QWidget::focusNextPrevChild(next);
    }
    return QDateEdit::focusNextPrevChild(next);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (!m_typing && startsTyping(event)) {
        m_typing = true;
    }
    if (!m_typing) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        finishTyping(false);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        finishTyping(true);
        QDateEdit::keyPressEvent(event);
        return;
    default:
        toText(event);
    }
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    finishTyping(true);
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    finishTyping(true);
    QDateEdit::mousePressEvent(event);
}

bool DateBox::startsTyping(const QKeyEvent* event) const {
    const QLineEdit* edit = lineEdit();
    if (edit->text().isEmpty() || edit->selectedText() != edit->text()) {
        return false;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
        event->matches(QKeySequence::Paste)) {
        return true;
    }
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return !command && !event->text().isEmpty() && event->text().at(0).isPrint();
}

void DateBox::toText(QEvent* event) {
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->event(event);
}

void DateBox::finishTyping(bool take) {
    if (!m_typing) {
        return;
    }
    m_typing = false;
    QDate typed;
    if (take) {
        typed = readTypedDate(lineEdit()->text(), m_regional).value_or(QDate());
    }
    const bool fits = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    // Setting the date writes its text afresh, also when the date stays.
    setDate(fits ? typed : date());
}
