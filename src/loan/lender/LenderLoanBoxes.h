#pragma once

#include "common/Result.h"
#include "loan/LoanTypes.h"
#include "loan/lender/LenderSettings.h"

#include <QString>

class RegionalSettings;

// The calculator's boxes read for the lender's method, which works the
// repayment out from the amount, the rate and the period in whole years.
struct LenderLoanBoxes {
    QString amountText;
    QString rateText; // blank: 0, as the calculator reads it
    QString periodText;
    QString paymentText;
    PeriodUnit unit = PeriodUnit::Years;
    int frequencyIndex = LoanFrequency::kMonthlyIndex;
};

enum class LoanBox { Amount, Rate, Period, Unit, Frequency };

struct LoanBoxRefusal {
    QString message;
    LoanBox box = LoanBox::Amount;
};

// The lender's frequency of a calculator frequency; none for "4 Weekly".
std::optional<LenderFrequency> lenderFrequency(int frequencyIndex);

// The loan the boxes describe (amount, rate, years, frequency), or why the
// lender's method cannot take it. The payment box is never read: the method
// works it out, and a payment typed with the amount or the period blank is
// refused with a sentence that says so.
Result<LenderSettings, LoanBoxRefusal> readLenderLoanBoxes(const LenderLoanBoxes& boxes,
                                                           const RegionalSettings& regional);

// The scheduled repayment as the payment box shows it: plain, to the cent.
QString lenderPaymentBoxText(std::int64_t cents, const RegionalSettings& regional);
