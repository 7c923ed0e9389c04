#pragma once

#include "loan/CalculatedLoan.h"
#include "loanui/LenderSettingsPanel.h"
#include "ui/EscapeProofDialog.h"

#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Tfrmmortgageamortisation;
struct Services;

// The "Additional Loan Features" window: created once at start-up, shown
// modally by the calculator. Its three boxes and results stay between
// openings; the original loan is written afresh at every opening.
class Tfrmmortgageadditional : public EscapeProofDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgageadditional(Services& services, QWidget* parent = nullptr);

    // Called by the calculator before each opening: the loan the
    // "Original Loan Details" side shows and the features change.
    // With the lender's method, its settings for that loan too.
    void setLoan(const CalculatedLoan& loan, const std::optional<LenderSettings>& lender = {});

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
    QWidget* buildTopPanel();
    QWidget* buildFeaturesPanel();
    QWidget* buildOriginalGroup(QWidget* parent);
    QWidget* buildOffsetGroup(QWidget* parent);
    QWidget* buildExtraGroup(QWidget* parent);
    QWidget* buildUpdatedGroup(QWidget* parent);
    QWidget* buildFooter();
    void showOffsetLabels(bool visible);
    // The lender's method: lump sums and one-off deposits by date, and the
    // features read into the lender's settings, or why they cannot be.
    QWidget* buildDatedGroup(QWidget* parent);
    Result<LenderSettings, LenderRefusal> lenderFeatures() const;
    void recalculateLender();

    Services& m_services;
    std::optional<CalculatedLoan> m_loan; // none before the first opening
    std::optional<LenderSettings> m_lender;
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
    QWidget* m_datedGroup = nullptr;
    QTableWidget* m_griddated = nullptr;
};
