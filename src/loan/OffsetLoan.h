#pragma once

#include "loan/LoanTypes.h"

#include <QDate>
#include <QString>
#include <cstdint>

class RegionalSettings;

// The three boxes of the features window, as typed.
struct FeatureTexts {
    QString offset;  // "100% Offset Account Balance:"
    QString deposit; // "Regular Savings Deposit:"
    QString extra;   // "Additional Payment per Period:"
};

struct LoanFeatures {
    float offsetBalance = 0;
    float savingsDeposit = 0;
    float extraPayment = 0;
    bool featuresInUse = false; // any box holds text (a typed 0 counts)
    bool depositInUse = false;  // the deposit box holds text
};

struct LoanFeaturesRead {
    bool ok = true;
    bool tooLarge = false; // refused as an invalid value rather than as text that is no number
    LoanFeatures features;
    QString error; // the conversion error naming the text, when not ok
};
LoanFeaturesRead readLoanFeatures(const FeatureTexts& texts, const RegionalSettings& regional);

// One period of the loan with features. Interest is charged on the loan
// balance less the offset balance; the deposit earns its offset from the next
// period on.
class OffsetLoanStep {
public:
    OffsetLoanStep(float ratePerPeriod, float payment, const LoanFeatures& features);

    struct Period {
        float offsetInterest = 0; // S x r, S before this period's deposit
        float interest = 0;       // (B x r) - (S x r)
        float principal = 0;      // P + E - interest
    };

    // Interest, deposit (raises savings) and principal for balance B.
    Period charge(float balance, float& savings) const;

    // The pay-off test: true (and balance 0) when |balance| < |principal|,
    // otherwise the principal is taken off the balance.
    static bool payOff(float& balance, float principal);

private:
    float m_rate;
    float m_payment;
    float m_extra;
    float m_deposit; // 0 when the deposit is not in use
};

struct FeatureOutcome {
    std::int32_t payoffPeriod = 0; // 0 when not paid off within the loan's periods
    QDate newFinalDate;
    std::int32_t offsetExceedsPeriod = 0; // 0 when the test never held
    QDate offsetExceedsDate;              // invalid when offsetExceedsPeriod is 0
    float totalInterest = 0;
    double interestSaved = 0; // |terms.totalInterest| - |totalInterest|
};

// The six "Updated Loan Details" value labels.
struct FeatureLabels {
    QString updatedPeriod;           // lbupdatedperiod
    QString updatedDate;             // lbupdateddate
    QString offsetPeriod;            // lboffsetperiod
    QString offsetDate;              // lboffsetdate
    QString updatedInterest;         // lbupdatedinterest
    QString savedInterest;           // lbsavedinterest
    bool offsetLabelsVisible = true; // the two "exceeds" captions and labels
};

enum class RecalculateStatus {
    Ok,         // outcome and labels to be shown; "Loan Report" becomes visible
    NoFeatures, // all boxes blank: labels describe the loan as calculated
    Refused,    // message in an error box; nothing on the window changes
    Error       // conversion error naming the text; nothing on the window changes
};

struct RecalculateResult {
    RecalculateStatus status = RecalculateStatus::Ok;
    QString message;
    LoanFeatures features; // as read from the boxes, when they were accepted
    FeatureOutcome outcome;
    FeatureLabels labels;

    bool showResults() const {
        return status == RecalculateStatus::Ok || status == RecalculateStatus::NoFeatures;
    }
};

extern const char* const kOffsetTooLargeMessage;
// "The Offset Amount cannot be greater than or equal to the Loan Amount"

// Said instead of figures for a loan whose period holds no whole payment.
extern const char* const kNoWholePaymentsText;

// "Recalculate": runs the loan period by period with the features, from the
// terms as calculated and the first payment date and period step the window
// was handed.
RecalculateResult recalculateFeatures(const FeatureTexts& texts, const LoanTerms& terms,
                                      QDate firstPaymentDate, std::int32_t daysPerPeriod,
                                      const RegionalSettings& regional);
