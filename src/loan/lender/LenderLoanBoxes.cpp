/*
 * Reads the calculator's boxes into lender settings in a fixed order: blank amount, blank period,
 * frequency, unit, then the amount, rate and years as numbers. The first failure stops the read
 * and names the box it concerns. The payment box is never read, because the lender's method works
 * the repayment out. lenderPaymentBoxText writes that worked-out repayment back for the box.
 */
#include "loan/lender/LenderLoanBoxes.h"

#include "common/MoneyDisplay.h"
#include "common/RegionalSettings.h"
#include "loan/lender/LenderNumbers.h"

#include <QCoreApplication>

namespace {

using Read = Result<LenderSettings, LoanBoxRefusal>;

const QString kPaymentIsWorkedOut =
    QStringLiteral("With the lender's method the repayment is what is worked out: enter the Loan "
                   "Amount and the Loan Period, and leave the Payment Amount blank.");

} // namespace

// Matches on payments per year, so any frequency index that does not give 52, 26 or 12 payments
// has no lender frequency.
std::optional<LenderFrequency> lenderFrequency(int frequencyIndex) {
    switch (LoanFrequency::paymentsPerYear(frequencyIndex)) {
    case 52:
        return LenderFrequency::Weekly;
    case 26:
        return LenderFrequency::Fortnightly;
    case 12:
        return LenderFrequency::Monthly;
    default:
        return std::nullopt;
    }
}

Read readLenderLoanBoxes(const LenderLoanBoxes& boxes, const RegionalSettings& regional) {
    // Whitespace alone counts as blank. A blank amount or period gets the sentence explaining that
    // the repayment is worked out, and names whichever box is blank.
    if (boxes.amountText.trimmed().isEmpty()) {
        return Read::failure({kPaymentIsWorkedOut, LoanBox::Amount});
    }
    if (boxes.periodText.trimmed().isEmpty()) {
        return Read::failure({kPaymentIsWorkedOut, LoanBox::Period});
    }
    const std::optional<LenderFrequency> frequency = lenderFrequency(boxes.frequencyIndex);
    if (!frequency) {
        return Read::failure({QStringLiteral("The lender's method takes weekly, fortnightly or "
                                             "monthly repayments: choose one of them."),
                              LoanBox::Frequency});
    }
    if (boxes.unit != PeriodUnit::Years) {
        return Read::failure({QStringLiteral("The lender's method takes the Loan Period in whole "
                                             "years: choose Years."),
                              LoanBox::Unit});
    }
    LenderSettings s;
    s.frequency = *frequency;
    const LenderNumbers::Read amount = LenderNumbers::readCents(boxes.amountText, regional);
    if (!amount.value) {
        return Read::failure({QCoreApplication::translate("LenderLoanBoxes", "The Loan Amount: %1.")
                                  .arg(amount.error),
                              LoanBox::Amount});
    }
    s.amount = *amount.value;
    // A blank rate is not read, so s.rate keeps its LenderSettings default.
    if (!boxes.rateText.trimmed().isEmpty()) {
        const LenderNumbers::Read rate = LenderNumbers::readRate(boxes.rateText, regional);
        if (!rate.value) {
            return Read::failure(
                {QCoreApplication::translate("LenderLoanBoxes", "The Annual Interest Rate: %1.")
                     .arg(rate.error),
                 LoanBox::Rate});
        }
        s.rate = static_cast<std::int32_t>(*rate.value);
    }
    const LenderNumbers::Read years = LenderNumbers::readYears(boxes.periodText);
    if (!years.value) {
        return Read::failure({QCoreApplication::translate("LenderLoanBoxes", "The Loan Period: %1.")
                                  .arg(years.error),
                              LoanBox::Period});
    }
    s.years = static_cast<int>(*years.value);
    return s;
}

QString lenderPaymentBoxText(std::int64_t cents, const RegionalSettings& regional) {
    // Dividing in long double turns the count of cents into its decimal value for plainMoney;
    // 400642 cents becomes 4006.42.
    return MoneyDisplay::plainMoney(static_cast<long double>(cents) / 100.0L,
                                    MoneyDisplay::kAllDigits, regional);
}
