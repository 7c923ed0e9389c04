#pragma once

#include "common/RegionalSettings.h"
#include "common/Result.h"
#include "loan/lender/LenderSettings.h"
#include "loan/lender/LenderTexts.h"

#include <QWidget>
#include <optional>

class DateBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

// Where a setting cannot be read or used, and the control to put it right in.
struct LenderRefusal {
    QString message;
    QWidget* at = nullptr;
};

// The calculator's settings of the lender's method (dates, day count, charge
// day, rounding, the weekly and fortnightly repayment method, the
// interest-only years and the rate timeline) and the figures of the schedule
// they give. It keeps its settings for as long as the program runs.
class LenderSettingsPanel : public QWidget {
    Q_OBJECT
public:
    LenderSettingsPanel(const RegionalSettings& regional, QDate today, QWidget* parent = nullptr);

    // The loan's repayment frequency, or none for one the lender's method has
    // not got ("4 Weekly"): the repayment method is only for weekly and
    // fortnightly loans, and the default first repayment follows it.
    void setFrequency(std::optional<LenderFrequency> frequency);

    // The panel's settings added to `loan` (amount, rate, years, frequency).
    Result<LenderSettings, LenderRefusal> read(LenderSettings loan) const;
    // The panel's control for a setting the schedule refused; none for another's.
    QWidget* controlOf(const LenderIssue& issue) const;

    void showSummary(const LenderTexts::Summary& summary);
    void clearSummary();

    // The controls a person reaches with Tab, in their order.
    QList<QWidget*> controls() const;

signals:
    // Any setting changed by the user.
    void changed();
    // A date typed into one of the date boxes is no date.
    void dateRefused(const QString& message, QWidget* box);

private:
    QWidget* buildSettings();
    QWidget* buildRateTimeline();
    QWidget* buildSummary();
    void followSettlement();

    RegionalSettings m_regional;
    std::optional<LenderFrequency> m_frequency = LenderFrequency::Monthly;
    // The first repayment stays one period after settlement until the user sets another.
    bool m_firstFollows = true;

    DateBox* m_settlement = nullptr;
    DateBox* m_firstRepayment = nullptr;
    QComboBox* m_dayCount = nullptr;
    QComboBox* m_charge = nullptr;
    QComboBox* m_rounding = nullptr;
    QComboBox* m_method = nullptr;
    QSpinBox* m_interestOnly = nullptr;
    QTableWidget* m_rates = nullptr;
    QLabel* m_repayment = nullptr;
    QLabel* m_payoff = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_interest = nullptr;
    QLabel* m_interestDifference = nullptr;
    QLabel* m_payoffDifference = nullptr;
    QLabel* m_warning = nullptr;
};
