#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// One earner's boxes: first name, pay frequency and pay per period in rows
// one under the other, with the frequency last picked shown beside the pay.
// The main earner's on Basic Details and the partner's in the Partner's
// Details dialog; their prompts stay with the page or dialog.
class EarnerBoxes : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowStep = 34;
    static constexpr int kRowHeight = 21;

    // `labelGap` is the space between the pay box and the picked frequency,
    // which takes the rest of `width`.
    EarnerBoxes(int width, int labelGap, QWidget* parent);

    struct Earner {
        QString firstName;
        QString payFrequency;
        QString payPerPeriod;
    };
    Earner values() const;
    // Shows saved values; a frequency selects the list item of the same name
    // in any letter case, or none.
    void showValues(const Earner& earner);
    // Puts back values an undo or redo restores; a frequency that changes
    // shows beside the pay, as if picked.
    void restoreValues(const Earner& earner);
    // The boxes' own undo starts afresh from what they hold; the cursor stays.
    void forgetTyping();
    bool anyEmpty() const;

    QString pickedFrequency() const;
    void setPickedFrequency(const QString& frequency);

    QLineEdit* firstNameBox() const { return m_first; }
    QComboBox* frequencyBox() const { return m_frequency; }
    QLineEdit* payBox() const { return m_pay; }

signals:
    void edited();          // any box changed
    void frequencyPicked(); // a frequency was picked, and shows beside the pay

private:
    QLineEdit* m_first = nullptr;
    QComboBox* m_frequency = nullptr;
    QLineEdit* m_pay = nullptr;
    QLabel* m_picked = nullptr;
};
