#pragma once

#include "wizard/undo/ChangePlace.h"

#include <QWidget>

struct BudgetDetails;
class EarnerBoxes;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Basic Details page: who the budget is for, the main earner's pay and
// the budget type. It only holds the boxes; the wizard window reacts to the
// signals and keeps the details.
class BasicDetailsPage : public QWidget {
    Q_OBJECT
public:
    explicit BasicDetailsPage(QWidget* parent = nullptr);

    // The main earner's values and the budget type as the boxes hold them.
    void readInto(BudgetDetails& details) const;
    // Restores the boxes from saved details; a frequency selects the list
    // item of the same name in any letter case, or none.
    void showDetails(const BudgetDetails& details);
    // Puts back details an undo or redo restores; a frequency that changes
    // shows beside the pay, as if picked.
    void restoreDetails(const BudgetDetails& details);
    // The boxes' own undo starts afresh from what they hold.
    void forgetTyping();
    // The box a change was made in takes the focus; the budget type while
    // it cannot be chosen, and no box, leave it in the last-name box.
    void focusBox(DetailsBox box);

    // Whether any of last name, first name, pay frequency or pay is empty.
    bool anyFieldEmpty() const;
    // The budget type choice and its prompt.
    void setTypeChoiceEnabled(bool enabled);
    void focusLastName();

signals:
    void edited();           // any box changed
    void nameLeft();         // dbfirstnameExit
    void frequencyPicked();  // cbfrequencyChange, after lbfrequency is set
    void frequencyLeft();    // the focus left the pay frequency list
    void typeChosen();       // the user chose a budget type
    void payLeft();          // dbperpayExit
    void partnerRequested(); // pbadditionalClick

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* prompt(const QString& text, int y);
    // The two budget types in a row, or one under the other where their
    // captions are too long for the page's width.
    void placeTypeChoices();

    // The last name, the budget type: what is not the main earner's own.
    void showNameAndType(const BudgetDetails& details);

    QLineEdit* m_last = nullptr;
    EarnerBoxes* m_earner = nullptr;
    QPushButton* m_partner = nullptr;
    QLabel* m_typePrompt = nullptr;
    QWidget* m_type = nullptr;
    QRadioButton* m_personal = nullptr;
    QRadioButton* m_business = nullptr;
};
