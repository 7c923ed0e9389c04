#pragma once

#include "common/Money.h"
#include "loan/Affordability.h"
#include "loan/CalculatedLoan.h"
#include "ui/EscapeProofDialog.h"

#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
struct Services;

// The "Budget and Loan" window: the wizard's budget set against the loan last
// calculated in the Loan / Mortgage Analysis window. It shows the budget's
// surplus, whether it carries the loan, what it could borrow at the loan's
// rate and at that rate plus a buffer, and how far rates can rise before it no
// longer carries the loan. Created once at start-up and shown modally by the
// calculator, which hands it the loan and the budget before every opening;
// the figures are worked out by the loan core (loan/Affordability), never here.
class Tfrmbudgetloan : public EscapeProofDialog {
    Q_OBJECT
public:
    // The wizard's budget as the Summary page's recalculation leaves it.
    struct Budget {
        QString error; // the recalculation's own message when it could not finish
        Money totalIncome;
        Money totalExpenses;
    };
    // Reads the budget as it stands; the start-up supplies it, so that the
    // loan windows need nothing of the wizard.
    using BudgetSource = std::function<Budget()>;

    explicit Tfrmbudgetloan(Services& services, QWidget* parent = nullptr);

    // Called by the calculator before each opening. The choices stay for the
    // same loan; another loan starts with the box "already includes" clear.
    void setLoan(const CalculatedLoan& loan, const Budget& budget);

    // What "Print" does, wired by the start-up; the report reads the figures below.
    using PrintAction = std::function<void(Tfrmbudgetloan&)>;
    void setPrintAction(PrintAction action) { m_printAction = std::move(action); }

    // Whether the budget could be set against the loan (the figures hold).
    bool hasFigures() const { return m_hasFigures; }
    const CalculatedLoan& loan() const { return m_loan; }
    const Affordability::Figures& figures() const { return m_figures; }
    bool includesLoan() const { return m_choices.includesLoan; }
    // The rows (1 to 20) of the loan's rate table whose payment the budget does not cover.
    const QList<int>& uncoveredRows() const { return m_uncovered; }

signals:
    // Whenever the figures are worked out again: which rows of the rate table
    // the budget does not cover, and whether the budget is known at all.
    void coverageChanged(const QList<int>& uncoveredRows, bool budgetKnown);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void FormShow();
    void cbincludesClick();
    void pbprintClick();
    void pbexitClick();

private:
    QWidget* buildTopPanel();
    QWidget* buildFiguresPage();
    QWidget* buildLoanGroup(QWidget* parent);
    QWidget* buildBudgetGroup(QWidget* parent);
    QWidget* buildCarryGroup(QWidget* parent);
    QWidget* buildBorrowingGroup(QWidget* parent);
    QWidget* buildToleranceGroup(QWidget* parent);
    QWidget* buildMessagePage();
    QWidget* buildFooter();

    // Works the figures out for the budget, the loan and the choices, and shows them.
    void refresh();
    void showFigures();
    void showBudgetError(const QString& message);
    // Reads the buffer box; a text it refuses is told, and the box goes back
    // to the buffer in use. Returns whether the box holds that buffer.
    bool acceptBuffer();

    Services& m_services;
    CalculatedLoan m_loan;
    Budget m_budget;
    Affordability::Choices m_choices;
    QString m_bufferText; // the buffer box's text that gave m_choices.bufferPoints
    Affordability::Figures m_figures;
    QList<int> m_uncovered;
    bool m_hasFigures = false;
    PrintAction m_printAction;

    QStackedWidget* m_pages = nullptr;
    QLabel* m_lbamount = nullptr;
    QLabel* m_lbrate = nullptr;
    QLabel* m_lbperiod = nullptr;
    QLabel* m_lbfrequency = nullptr;
    QLabel* m_lbpayment = nullptr;
    QLabel* m_lbsurplusyear = nullptr;
    QLabel* m_lbsurpluspayment = nullptr;
    QCheckBox* m_cbincludes = nullptr;
    QLabel* m_lbcapacity = nullptr;
    QLabel* m_lbcarry = nullptr;
    QLabel* m_lbratecaption = nullptr;
    QLabel* m_lbborrowrate = nullptr;
    QLineEdit* m_edbuffer = nullptr;
    QLabel* m_lbbufferedcaption = nullptr;
    QLabel* m_lbborrowbuffered = nullptr;
    QLabel* m_lbtolerance = nullptr;
    QLabel* m_lbbudgeterror = nullptr;
    QPushButton* m_pbexit = nullptr;
    QPushButton* m_pbprint = nullptr;
};
