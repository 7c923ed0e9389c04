#pragma once

#include "loan/LoanTypes.h"
#include "ui/EscapeProofDialog.h"

#include <QDate>
#include <cstdint>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Tfrmmortgageamortisation;
struct Services;

// The "Additional Loan Features" window: created once at start-up, shown
// modally by the calculator. Its three boxes and results stay between
// openings; the original loan is written afresh at every opening.
class Tfrmmortgageadditional : public EscapeProofDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgageadditional(Services& services, QWidget* parent = nullptr);

    // The texts of the "Original Loan Details" side, as the calculator shows them.
    struct OriginalLoan {
        QString amount;
        QString rate;
        QString period;
        QString frequency;
        QString payment;
        QString interest;
        QString finalDate;
    };

    // Called by the calculator before each opening. The terms stay the
    // calculator's: amount, rate and total interest are read when used.
    void setLoan(const OriginalLoan& original, const LoanTerms& terms, QDate firstPaymentDate);

    void setReportWindow(Tfrmmortgageamortisation* report) { m_report = report; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormShow();
    void pbpaymentClick();
    void pbclearClick();
    void pbamortiseClick();
    void pbexitClick();

private:
    // What the calculator handed over at the latest opening.
    struct HandedLoan {
        std::int32_t paymentsPerYear = 12;
        std::int32_t daysPerPeriod = LoanFrequency::calendarMonth;
        QDate firstPaymentDate;
    };

    QWidget* buildTopPanel();
    QWidget* buildFeaturesPanel();
    QWidget* buildOriginalGroup(QWidget* parent);
    QWidget* buildOffsetGroup(QWidget* parent);
    QWidget* buildExtraGroup(QWidget* parent);
    QWidget* buildUpdatedGroup(QWidget* parent);
    QWidget* buildFooter();
    void showOffsetLabels(bool visible);

    Services& m_services;
    const LoanTerms* m_terms = nullptr;
    HandedLoan m_handed;
    Tfrmmortgageamortisation* m_report = nullptr;

    QLabel* m_lboriginalamount = nullptr;
    QLabel* m_lboriginalrate = nullptr;
    QLabel* m_lboriginalperiod = nullptr;
    QLabel* m_lboriginalfrequency = nullptr;
    QLabel* m_lboriginalpayment = nullptr;
    QLabel* m_lboriginalinterest = nullptr;
    QLabel* m_lbfinaldate = nullptr;
    QLineEdit* m_edoffset = nullptr;
    QLineEdit* m_edoffsetsavings = nullptr;
    QLineEdit* m_edamount = nullptr;
    QPushButton* m_pbpayment = nullptr;
    QLabel* m_lbupdatedperiod = nullptr;
    QLabel* m_lbupdateddate = nullptr;
    QLabel* m_lboffsetperiodlabel = nullptr;
    QLabel* m_lboffsetperiod = nullptr;
    QLabel* m_lboffsetdatelabel = nullptr;
    QLabel* m_lboffsetdate = nullptr;
    QLabel* m_lbupdatedinterest = nullptr;
    QLabel* m_lbsavedinterest = nullptr;
    QPushButton* m_pbexit = nullptr;
    QPushButton* m_pbamortise = nullptr;
    QPushButton* m_pbclear = nullptr;
};
