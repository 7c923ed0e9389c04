#pragma once

#include "budget/PageFlow.h"

#include <QWidget>

class QPushButton;

// The wizard window's strip of buttons along the bottom: "< Previous", "Save
// and Exit", "Loan Analysis", "Print Report" and "Next >", in that Tab order.
// The window decides what the presses do.
class WizardFooter : public QWidget {
    Q_OBJECT
public:
    explicit WizardFooter(QWidget* window);

    // Shows the buttons the flow shows for the current page; "Loan Analysis"
    // and "Next >" always show.
    void show(const PageFlow::View& view);
    using QWidget::show;

signals:
    void previousClicked();
    void saveAndExitClicked();
    void loanAnalysisClicked();
    void printReportClicked();
    void nextClicked();

private:
    QPushButton* m_previous = nullptr;
    QPushButton* m_finish = nullptr;
    QPushButton* m_print = nullptr;
};
