/*
 * Steps a whole-number position between a minimum and a maximum through two narrow arrow buttons,
 * and reports each step through stepped(true) for up or stepped(false) for down. The position
 * moves only through stepUp and stepDown, which do nothing at the ends, so stepped is emitted only
 * when it really moved. The Up and Down keys step it while the control has the focus and, through
 * an event filter, while the buddy has it. The arrows never take the focus; a FocusMark laid over
 * the whole control shows it instead.
 */
#include "loanui/UpDownControl.h"

#include "ui/HouseStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QToolButton* makeArrowButton(Qt::ArrowType type, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow repeats clicked, one step for each repeat.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
    return button;
}

// A dark frame laid over both arrows while the control has the focus; the
// arrows are too narrow to carry the style's own mark.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        // Clicks pass through the mark to the arrows beneath it; it stays hidden until the control
        // gets the focus.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        HouseStyle::paintFocusFrame(painter, rect());
    }
};

} // namespace

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
    // Reached by Tab; a click on an arrow does not pull the focus out of the box.
    setFocusPolicy(Qt::TabFocus);
    m_up = makeArrowButton(Qt::UpArrow, QStringLiteral("up"), this);
    m_down = makeArrowButton(Qt::DownArrow, QStringLiteral("down"), this);
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setFixedWidth(16);
    m_focusMark = new FocusMark(this);
    connect(m_up, &QToolButton::clicked, this, &UpDownControl::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownControl::stepDown);
}

void UpDownControl::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so setRange(5, 2) gives 5 to 5; the position is
    // clamped into the range without emitting stepped.
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
}

void UpDownControl::setBuddy(QWidget* buddy) {
    if (m_buddy != nullptr) {
        // The old buddy's filter is removed, so its keys stop stepping this control.
        m_buddy->removeEventFilter(this);
    }
    m_buddy = buddy;
    if (m_buddy != nullptr) {
        m_buddy->installEventFilter(this);
    }
}

void UpDownControl::stepUp() {
    if (m_position >= m_maximum) {
        return;
    }
    ++m_position;
    emit stepped(true);
}

void UpDownControl::stepDown() {
    if (m_position <= m_minimum) {
        return;
    }
    --m_position;
    emit stepped(false);
}

bool UpDownControl::stepFor(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        stepUp();
        return true;
    case Qt::Key_Down:
        stepDown();
        return true;
    default:
        return false;
    }
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress &&
        stepFor(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
    if (!stepFor(event)) {
        QWidget::keyPressEvent(event);
    }
}

void UpDownControl::focusInEvent(QFocusEvent* event) {
    m_focusMark->setGeometry(rect());
    // Raised so it is drawn above both arrow buttons.
    m_focusMark->raise();
    m_focusMark->show();
    QWidget::focusInEvent(event);
}

void UpDownControl::focusOutEvent(QFocusEvent* event) {
    m_focusMark->hide();
    QWidget::focusOutEvent(event);
}

void UpDownControl::resizeEvent(QResizeEvent* event) {
    m_focusMark->setGeometry(rect());
    QWidget::resizeEvent(event);
}
