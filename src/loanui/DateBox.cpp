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
    if (finishTyping(true)) {
        QDateEdit::stepBy(steps);
    }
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
        // A whole date was typed: Tab leaves the box instead of moving to its
        // next part, unless the text was refused and is to be put right here.
        if (!finishTyping(true)) {
            return true;
        }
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
        // A refused text stops the key: no step, and Return presses no button.
        if (!finishTyping(true)) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    default:
        toText(event);
    }
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    if (!finishTyping(true) && hasFocus()) {
        // The refusal brought the focus back to put the date right: the box
        // is not left after all.
        event->accept();
        return;
    }
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    if (!finishTyping(true)) {
        event->accept();
        return;
    }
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

bool DateBox::takeTyping() {
    return finishTyping(true);
}

bool DateBox::finishTyping(bool take) {
    if (!m_typing) {
        return true;
    }
    m_typing = false;
    const QString typed = lineEdit()->text();
    QString refusal;
    QDate date = this->date();
    if (take) {
        const TypedDateRead read = readTypedDate(typed, m_regional);
        if (!read.date) {
            refusal = read.problem;
        } else if (*read.date < minimumDate() || *read.date > maximumDate()) {
            refusal = tr("'%1' is outside the dates this box takes, %2 to %3")
                          .arg(typed.trimmed(), m_regional.shortDate(minimumDate()),
                               m_regional.shortDate(maximumDate()));
        } else {
            date = *read.date;
        }
    }
    // Setting the date writes its text afresh, also when the date stays.
    setDate(date);
    if (refusal.isEmpty()) {
        return true;
    }
    emit typedDateRefused(refusal);
    return false;
}
