#pragma once

#include "ui/ButtonOnlyDialog.h"
#include "wizard/EarnerBoxes.h"

struct BudgetDetails;
struct Services;
class QLabel;

// The Partner's Details dialog: created once at start-up, its three fields
// hold the partner's details for the whole run. Cancel puts back what they
// held when the dialog opened: a Cancel that changed the budget would not be one.
class Tfrmeasyadditionalearner : public ButtonOnlyDialog {
    Q_OBJECT
public:
    explicit Tfrmeasyadditionalearner(Services& services, QWidget* parent = nullptr);

    // The partner's values as the fields hold them.
    void readInto(BudgetDetails& details) const;
    // Restores the fields; a frequency selects the item of the same name in
    // any letter case, or none.
    void showDetails(const BudgetDetails& details);
    // Puts back details an undo or redo restores; a frequency that changes
    // shows beside the pay, as if picked.
    void restoreDetails(const BudgetDetails& details);
    // The fields' own undo starts afresh from what they hold.
    void forgetTyping();

public slots:
    void pbokClick();
    void pbcancelClick();

signals:
    void edited();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* prompt(QWidget* panel, const QString& text, int y);

    EarnerBoxes* m_boxes = nullptr;

    // What the boxes held when the dialog opened.
    struct Opened {
        EarnerBoxes::Earner values;
        QString picked;
    } m_opened;
};
