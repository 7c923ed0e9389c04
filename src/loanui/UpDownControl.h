#pragma once

#include <QWidget>

class QToolButton;

// A pair of up and down arrows with a count of its own, as the rate box's
// spinner: the count runs from a minimum to a maximum without wrapping, and a
// click that cannot move it does nothing. It holds no value of the box.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    int position() const { return m_position; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    // Moves the count one step; emits stepped() when it moved.
    void stepUp();
    void stepDown();

signals:
    // The count moved; up tells the direction.
    void stepped(bool up);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};
