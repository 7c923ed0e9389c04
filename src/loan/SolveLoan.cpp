#include "loan/SolveLoan.h"

#include "common/RegionalSettings.h"
#include "loan/LoanFormats.h"
#include "loan/LoanLimits.h"
#include "loan/LoanMath.h"
#include "loan/LoanNumbers.h"
#include "loan/PaymentCalendar.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <limits>

const char* const kInvalidValuesMessage =
    QT_TRANSLATE_NOOP("SolveLoan", "One or more values entered are invalid");

namespace {

// The field to solve: the blank one (payment before period before amount),
// else the one solved last time. The very first calculation with every box
// filled solves the payment, as a blank payment box would.
SolvedField chooseField(const LoanInputs& inputs, SolvedField current) {
    SolvedField field = current;
    if (inputs.amountText.isEmpty()) {
        field = SolvedField::Amount;
    }
    if (inputs.periodText.isEmpty()) {
        field = SolvedField::Period;
    }
    if (inputs.paymentText.isEmpty()) {
        field = SolvedField::Payment;
    }
    return field == SolvedField::None ? SolvedField::Payment : field;
}

bool fitsFloat(double value) {
    return LoanNumbers::withinLimit(value);
}

SolveStatus statusOf(const LoanNumbers::FloatRead& read) {
    return read.kind == LoanNumbers::ReadKind::TooLarge ? SolveStatus::Invalid : SolveStatus::Error;
}

using Solved = Result<SolvedLoan, SolveRefusal>;

Solved fail(const LoanTerms& partlyRead, SolveStatus status, const QString& message) {
    return Solved::failure({status, message, partlyRead});
}

Solved invalid(const LoanTerms& partlyRead) {
    return fail(partlyRead, SolveStatus::Invalid,
                QCoreApplication::translate("SolveLoan", kInvalidValuesMessage));
}

Solved solve(const LoanInputs& inputs, LoanTerms terms, const RegionalSettings& regional);

} // namespace

SolveOutcome solveLoan(const LoanInputs& inputs, const LoanTerms& current,
                       const RegionalSettings& regional) {
    // 1. The field to solve; the arrow follows it even if the rest fails.
    LoanTerms terms = current;
    terms.solvedField = chooseField(inputs, current.solvedField);
    return {terms.solvedField, solve(inputs, terms, regional)};
}

namespace {

// Steps 2 to 7 on a copy of the terms, which a refusal hands back as read so far.
Solved solve(const LoanInputs& inputs, LoanTerms terms, const RegionalSettings& regional) {
    const SolvedField field = terms.solvedField;

    // 2. Frequency.
    terms.paymentsPerYear = LoanFrequency::paymentsPerYear(inputs.frequencyIndex);
    terms.daysPerPeriod = LoanFrequency::daysPerPeriod(inputs.frequencyIndex);

    // 3. The entries, each replacing the stored figure as it is read.
    const auto amount = LoanNumbers::readAmount(inputs.amountText, regional);
    if (!amount.ok()) {
        return fail(terms, statusOf(amount), amount.error);
    }
    terms.loanAmount = std::fabs(amount.value);
    const auto rate = LoanNumbers::readAmount(inputs.rateText, regional);
    if (!rate.ok()) {
        return fail(terms, statusOf(rate), rate.error);
    }
    terms.annualRatePercent = rate.value;
    const auto period = LoanNumbers::readCount(inputs.periodText);
    if (!period.ok) {
        return fail(terms, SolveStatus::Error, period.error);
    }
    terms.paymentCount = period.value;
    const auto paymentEntry = LoanNumbers::readAmount(inputs.paymentText, regional);
    if (!paymentEntry.ok()) {
        return fail(terms, statusOf(paymentEntry), paymentEntry.error);
    }
    const double entered = std::fabs(paymentEntry.value);
    terms.ratePerPeriod =
        LoanMath::single(double(terms.annualRatePercent) / (double(terms.paymentsPerYear) * 100));

    if (!inputs.firstPaymentDate.isValid()) {
        return fail(terms, SolveStatus::Error, LoanLimits::badFirstDateMessage());
    }
    const PaymentCalendar calendar(inputs.firstPaymentDate, terms.daysPerPeriod);
    const std::int64_t maxCount = calendar.maxPeriods();

    // 4. Solve. The amount and payment solves count the payments first (stored
    // at once, as a failed solve leaves them); the rest is stored only once all
    // of it holds.
    const double r = terms.ratePerPeriod;
    const double a = terms.loanAmount;
    std::int64_t count = terms.paymentCount;
    if (field != SolvedField::Period && inputs.unit == PeriodUnit::Years) {
        count *= terms.paymentsPerYear;
        if (count >= std::numeric_limits<std::int32_t>::min() &&
            count <= std::numeric_limits<std::int32_t>::max()) {
            terms.paymentCount = static_cast<std::int32_t>(count);
        }
    }
    if (r <= -1) {
        return invalid(terms);
    }
    float newAmount = terms.loanAmount;
    float newPayment = 0;
    switch (field) {
    case SolvedField::Amount: {
        if (count < 0) {
            return invalid(terms);
        }
        if (count > maxCount) {
            return fail(terms, SolveStatus::Error, LoanLimits::tooLongMessage(regional));
        }
        const double solved = LoanMath::presentValue(entered, r, double(count));
        if (!fitsFloat(solved)) {
            return invalid(terms);
        }
        newAmount = LoanMath::single(solved);
        newPayment = LoanMath::single(entered);
        break;
    }
    case SolvedField::Period: {
        // A payment that does not exceed one period's interest never repays the loan.
        if (entered == 0 || (r > 0 && entered <= r * a)) {
            return invalid(terms);
        }
        const double periods = LoanMath::periods(a, entered, r);
        if (std::isnan(periods) || periods < 0) {
            return invalid(terms);
        }
        // Only whole payments count: the part payment is dropped, never rounded up.
        if (periods >= double(maxCount) + 1) {
            return fail(terms, SolveStatus::Error, LoanLimits::tooLongMessage(regional));
        }
        count = static_cast<std::int64_t>(periods);
        newPayment = LoanMath::single(entered);
        break;
    }
    case SolvedField::Payment:
    case SolvedField::None: {
        if (count <= 0) {
            return invalid(terms);
        }
        if (count > maxCount) {
            return fail(terms, SolveStatus::Error, LoanLimits::tooLongMessage(regional));
        }
        const double solved = LoanMath::payment(a, r, double(count));
        if (!fitsFloat(solved)) {
            return invalid(terms);
        }
        newPayment = LoanMath::single(solved);
        break;
    }
    }

    // 5. Total interest over the whole payments.
    const double interest = double(newPayment) * double(count) - double(newAmount);
    if (!fitsFloat(interest)) {
        return invalid(terms);
    }

    // Settle the terms.
    terms.loanAmount = newAmount;
    terms.payment = newPayment;
    terms.paymentCount = static_cast<std::int32_t>(count);
    terms.totalInterest = LoanMath::single(interest);
    // 6. The final payment date.
    terms.finalPaymentDate = calendar.dateOf(count);

    SolvedLoan out;
    out.amountText = inputs.amountText;
    out.periodText = inputs.periodText;
    out.unit = inputs.unit;
    out.paymentText = inputs.paymentText;
    switch (field) {
    case SolvedField::Amount:
        out.amountText = BoxAmountFormat(terms.loanAmount, regional);
        break;
    case SolvedField::Period:
        out.periodText = QString::number(terms.paymentCount);
        out.unit = PeriodUnit::Payments;
        break;
    case SolvedField::Payment:
    case SolvedField::None:
        out.paymentText = BoxAmountFormat(terms.payment, regional);
        break;
    }
    out.interestLabel = MoneyLabelFormat(terms.totalInterest, regional);

    // 7. The rate movement table.
    out.loan.rateTable = buildRateMovementTable(terms, inputs.ratesIncreasing, regional);
    out.loan.terms = terms;
    out.loan.firstPaymentDate = inputs.firstPaymentDate;
    out.loan.period = out.periodText + QLatin1Char(' ') + periodUnitCaption(out.unit);
    out.loan.frequency = LoanFrequency::caption(inputs.frequencyIndex);
    return out;
}

} // namespace

RateStep stepRateText(const QString& rateText, bool up, const RegionalSettings& regional) {
    const auto rate = LoanNumbers::readAmount(rateText, regional);
    if (!rate.ok()) {
        return RateStep::failure(rate.error);
    }
    const float stepped = LoanMath::single(double(rate.value) + (up ? 0.25 : -0.25));
    return ShortestFloatText(stepped, regional);
}
