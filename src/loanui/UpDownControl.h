#pragma once

#include <QWidget>

class QToolButton;

// A pair of up and down arrows with a count of its own, as the rate box's
// spinner: the count runs from a minimum to a maximum without wrapping, and a
// click that cannot move it does nothing. It holds no value of the box.
// The Up and Down keys step it when it or its buddy box has the focus; a
// click on an arrow leaves the focus where it was.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    int position() const { return m_position; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);

    // The box whose Up and Down keys step this control.
    void setBuddy(QWidget* buddy);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    // Moves the count one step; emits stepped() when it moved.
    void stepUp();
    void stepDown();

signals:
    // The count moved; up tells the direction.
    void stepped(bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Steps for Up and Down; false for any other key.
    bool stepFor(const QKeyEvent* event);

    QToolButton* m_up;
    QToolButton* m_down;
    QWidget* m_focusMark;
    QWidget* m_buddy = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};
