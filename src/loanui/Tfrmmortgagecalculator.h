#pragma once

#include "loan/LoanTypes.h"
#include "loanui/Tfrmbudgetloan.h"
#include "ui/EscapeProofDialog.h"

#include <functional>

class QButtonGroup;
class DateBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class RateTableModel;
class Tfrmmortgageadditional;
class Tfrmmortgageamortisation;
class UpDownControl;
struct Services;

// The "Loan / Mortgage Analysis" window: created once at start-up, shown
// modally. It owns the loan terms for the whole run; the boxes are cleared at
// every showing, the terms, the solved field's arrow and the rate spinner's
// count are kept.
class Tfrmmortgagecalculator : public EscapeProofDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgagecalculator(Services& services, QWidget* parent = nullptr);

    // The two windows this one opens; the start-up hands them over once.
    void setLoanWindows(Tfrmmortgageadditional* additional, Tfrmmortgageamortisation* report);
    // The "Budget and Loan" window and where it reads the budget; the start-up
    // hands them over once.
    void setBudgetLoan(Tfrmbudgetloan* window, Tfrmbudgetloan::BudgetSource budget);
    // Opens "Check My Statement"; the start-up hands it over once.
    void setStatementCheckOpener(std::function<void()> open) {
        m_openStatementCheck = std::move(open);
    }

    const LoanTerms& loanTerms() const { return m_terms; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormShow();
    void pbclearClick();
    void pbpaymentClick();
    void cbfrequencyChange();
    void cbloanperiodChange();
    void udrateClick(bool up);
    void pbadditionalClick();
    void pbamortiseClick();
    void pbbudgetClick();
    void pbstatementClick();
    void pbexitClick();

private:
    QWidget* buildTopPanel();
    QWidget* buildLoanPanel();
    QWidget* buildEntryRows(QWidget* parent);
    QWidget* buildTablePanel(QWidget* parent);
    QWidget* buildMarksLegend(QWidget* parent);
    QWidget* buildFooter();
    void setTabOrder();
    void showArrow(SolvedField field);
    void setPeriodUnitQuietly(PeriodUnit unit);
    void setFrequencyQuietly(int index);
    // The rate table's rows the budget does not cover, and the line that
    // says what their colour means; none while the budget is not known.
    void showCoverage(const QList<int>& uncoveredRows, bool budgetKnown);
    // The last calculated loan's figures as its results show them.
    QString amountText() const;
    QString rateText() const;
    QString paymentText() const;

    Services& m_services;
    LoanTerms m_terms;
    Tfrmmortgageadditional* m_additional = nullptr;
    Tfrmmortgageamortisation* m_report = nullptr;
    Tfrmbudgetloan* m_budgetLoan = nullptr;
    Tfrmbudgetloan::BudgetSource m_budgetSource;
    std::function<void()> m_openStatementCheck;
    // How the last successful calculation showed its period and frequency: the
    // features window describes that loan, whatever the boxes hold since.
    QString m_settledPeriod;
    QString m_settledFrequency;
    // The unit the period box holds, so a change by the user knows where it comes from.
    PeriodUnit m_periodUnit = PeriodUnit::Years;

    DateBox* m_firstdate = nullptr;
    QLineEdit* m_edamount = nullptr;
    QLineEdit* m_edinterestrate = nullptr;
    UpDownControl* m_udrate = nullptr;
    QLineEdit* m_edloanperiod = nullptr;
    QComboBox* m_cbloanperiod = nullptr;
    QComboBox* m_cbfrequency = nullptr;
    QLineEdit* m_edpayment = nullptr;
    QLabel* m_arrowa = nullptr;
    QLabel* m_arrowt = nullptr;
    QLabel* m_arrowp = nullptr;
    QPushButton* m_pbadditional = nullptr;
    QPushButton* m_pbpayment = nullptr;
    QLabel* m_lbinterest = nullptr;
    QButtonGroup* m_rgmovement = nullptr;
    QWidget* m_rgmovementBox = nullptr;
    QWidget* m_loanpanel = nullptr;
    QTableView* m_gridloan = nullptr;
    RateTableModel* m_rateModel = nullptr;
    QPushButton* m_pbexit = nullptr;
    QPushButton* m_pbamortise = nullptr;
    QPushButton* m_pbclear = nullptr;
    QPushButton* m_pbbudget = nullptr;
    QPushButton* m_pbstatement = nullptr;
    QLabel* m_lbmarkcolour = nullptr;
    QLabel* m_lbmarks = nullptr;
};
