#pragma once

#include "loan/CalculatedLoan.h"
#include "loan/lender/LenderSettings.h"
#include "loanui/Tfrmbudgetloan.h"
#include "ui/EscapeProofDialog.h"

#include <QSize>
#include <functional>
#include <optional>

class QButtonGroup;
class DateBox;
class LenderSettingsPanel;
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

    // The described window; the lender's settings widen it to the right.
    static constexpr QSize kDescribedSize{376, 480};

    // The two windows this one opens; the start-up hands them over once.
    void setLoanWindows(Tfrmmortgageadditional* additional, Tfrmmortgageamortisation* report);
    // The "Budget and Loan" window and where it reads the budget; the start-up
    // hands them over once.
    void setBudgetLoan(Tfrmbudgetloan* window, Tfrmbudgetloan::BudgetSource budget);
    // Opens "Check My Statement"; the start-up hands it over once.
    void setStatementCheckOpener(std::function<void()> open) {
        m_openStatementCheck = std::move(open);
    }

    const LoanTerms& loanTerms() const { return m_loan.terms; }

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
    void cbmethodChange();

private:
    QWidget* buildTopPanel();
    // The "Method" choice on the top panel, and the lender's settings beside the window.
    QWidget* buildMethodChoice(QWidget* topPanel);
    QWidget* buildLenderColumn();
    bool lenderChosen() const;
    // "Calculate" with the lender's method: the repayment worked out, the
    // schedule's figures shown beside the described loan's rate table.
    void calculateLender();
    void refuse(const QString& message, QWidget* at);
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
    // The results of the loan last calculated, their buttons and its table;
    // or none of them.
    void showResult(bool shown);
    // The loan last calculated, with the first payment date the box holds now.
    CalculatedLoan handedLoan() const;

    Services& m_services;
    // The loan last calculated (its solved field moves on with every attempt).
    CalculatedLoan m_loan;
    // With the lender's method, its settings for that loan, whose scheduled
    // repayment the terms' payment holds.
    std::optional<LenderSettings> m_lender;
    bool m_resultShown = false;
    Tfrmmortgageadditional* m_additional = nullptr;
    Tfrmmortgageamortisation* m_report = nullptr;
    Tfrmbudgetloan* m_budgetLoan = nullptr;
    Tfrmbudgetloan::BudgetSource m_budgetSource;
    std::function<void()> m_openStatementCheck;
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
    QComboBox* m_cbmethod = nullptr;
    LenderSettingsPanel* m_lenderPanel = nullptr;
};
