/*
 * Reads the three feature boxes and runs the calculated loan period by period with an offset
 * savings balance, a regular deposit and an extra payment. The result is the updated loan's
 * figures and label texts. recalculateFeatures checks its input in a fixed order: conversion,
 * first date, period count, then offset against loan amount. It refuses before running anything,
 * and blank boxes or zero whole payments take a short path to a fixed result. OffsetLoanStep holds
 * the per-period rules, which the loop applies as charge then payOff, rounding each double step
 * back to single precision.
 */
#include "loan/OffsetLoan.h"

#include "common/RegionalSettings.h"
#include "loan/LoanFormats.h"
#include "loan/LoanLimits.h"
#include "loan/LoanMath.h"
#include "loan/LoanNumbers.h"
#include "loan/PaymentCalendar.h"
#include "loan/ShownCents.h"
#include "loan/SolveLoan.h"

#include <QCoreApplication>
#include <cmath>

const char* const kOffsetTooLargeMessage = QT_TRANSLATE_NOOP(
    "OffsetLoan", "The Offset Amount cannot be greater than or equal to the Loan Amount");
const char* const kNoWholePaymentsText = QT_TRANSLATE_NOOP("OffsetLoan", "No whole payments");

// The boxes are read in the order offset, deposit, extra. The first that fails decides the result
// and the later ones are not read; tooLarge is set only when that failure was a too-large value.
LoanFeaturesRead readLoanFeatures(const FeatureTexts& texts, const RegionalSettings& regional) {
    LoanFeaturesRead out;
    const auto offset = LoanNumbers::readAmount(texts.offset, regional);
    if (!offset.ok()) {
        return {false, offset.kind == LoanNumbers::ReadKind::TooLarge, {}, offset.error};
    }
    const auto deposit = LoanNumbers::readAmount(texts.deposit, regional);
    if (!deposit.ok()) {
        return {false, deposit.kind == LoanNumbers::ReadKind::TooLarge, {}, deposit.error};
    }
    const auto extra = LoanNumbers::readAmount(texts.extra, regional);
    if (!extra.ok()) {
        return {false, extra.kind == LoanNumbers::ReadKind::TooLarge, {}, extra.error};
    }
    out.features.offsetBalance = offset.value;
    out.features.savingsDeposit = deposit.value;
    out.features.extraPayment = extra.value;
    // A box holding any text, even a typed 0, puts features in use, so the loop still runs rather
    // than giving the loan as calculated.
    out.features.featuresInUse =
        !texts.offset.isEmpty() || !texts.deposit.isEmpty() || !texts.extra.isEmpty();
    out.features.depositInUse = !texts.deposit.isEmpty();
    return out;
}

// A blank deposit box adds 0 to savings each period, whatever savingsDeposit holds.
OffsetLoanStep::OffsetLoanStep(float ratePerPeriod, float payment, const LoanFeatures& features)
    : m_rate(ratePerPeriod), m_payment(payment), m_extra(features.extraPayment),
      m_deposit(features.depositInUse ? features.savingsDeposit : 0.0f) {}

OffsetLoanStep::Period OffsetLoanStep::charge(float balance, float& savings) const {
    Period p;
    // Each product is worked in double and rounded back to float. With balance 1000, savings 200
    // and rate 0.01, loan interest is 10, offset interest 2 and net interest 8. Savings rise by
    // the deposit only after their interest is taken, so a deposit earns from the next period.
    const float loanInterest = LoanMath::single(double(balance) * m_rate);
    p.offsetInterest = LoanMath::single(double(savings) * m_rate);
    p.interest = LoanMath::single(double(loanInterest) - double(p.offsetInterest));
    savings = LoanMath::single(double(savings) + m_deposit);
    // With payment 50 and extra 10 in the example above, principal is 60 - 8 = 52. Net interest
    // turns negative once savings exceed the balance, which makes the principal larger than
    // payment plus extra.
    p.principal = LoanMath::single(double(m_payment) + double(m_extra) - double(p.interest));
    return p;
}

bool OffsetLoanStep::payOff(float& balance, float principal) {
    // Comparing magnitudes makes the test hold for negative figures too. A balance of 30 against a
    // principal of 52 is cleared to 0 and reports pay-off.
    if (std::fabs(balance) < std::fabs(principal)) {
        balance = 0;
        return true;
    }
    balance = LoanMath::single(double(balance) - double(principal));
    return false;
}

namespace {

QString periodsText(std::int64_t count) {
    return QCoreApplication::translate("OffsetLoan", "%1 periods").arg(count);
}

// Without features the loan runs as calculated; say so instead of running it.
RecalculateResult asCalculated(const LoanTerms& terms, const PaymentCalendar& calendar,
                               const RegionalSettings& regional) {
    RecalculateResult out;
    out.status = RecalculateStatus::NoFeatures;
    out.outcome.payoffPeriod = terms.paymentCount;
    out.outcome.newFinalDate = calendar.dateOf(terms.paymentCount);
    out.outcome.totalInterest = terms.totalInterest;
    out.outcome.interestSaved = 0;
    out.labels.updatedPeriod = periodsText(terms.paymentCount) +
                               QCoreApplication::translate("OffsetLoan", " (no features)");
    out.labels.updatedDate = regional.shortDate(out.outcome.newFinalDate);
    out.labels.updatedInterest = MoneyLabelFormat(std::fabs(terms.totalInterest), regional);
    out.labels.savedInterest = MoneyLabelFormat(0, regional);
    out.labels.offsetLabelsVisible = false;
    return out;
}

// No whole payments: the loan as calculated has nothing to run, and its total
// interest would be minus the loan amount.
RecalculateResult withoutWholePayments(const LoanFeatures& features,
                                       const PaymentCalendar& calendar,
                                       const RegionalSettings& regional) {
    // The status is Ok only when a box holds text. The payoff period, interest and saving stay 0,
    // and the date is the first payment date.
    RecalculateResult out;
    out.status = features.featuresInUse ? RecalculateStatus::Ok : RecalculateStatus::NoFeatures;
    out.features = features;
    out.outcome.newFinalDate = calendar.dateOf(0);
    out.labels.updatedPeriod = QCoreApplication::translate("OffsetLoan", kNoWholePaymentsText);
    out.labels.updatedInterest = MoneyLabelFormat(0, regional);
    out.labels.savedInterest = MoneyLabelFormat(0, regional);
    out.labels.offsetLabelsVisible = false;
    return out;
}

RecalculateResult refused(RecalculateStatus status, const QString& message) {
    RecalculateResult out;
    out.status = status;
    out.message = message;
    return out;
}

} // namespace

RecalculateResult recalculateFeatures(const FeatureTexts& texts, const LoanTerms& terms,
                                      QDate firstPaymentDate, std::int32_t daysPerPeriod,
                                      const RegionalSettings& regional) {
    const LoanFeaturesRead read = readLoanFeatures(texts, regional);
    // A too-large value is Refused with its message; text that is no number is an Error naming
    // that text.
    if (!read.ok) {
        return refused(read.tooLarge ? RecalculateStatus::Refused : RecalculateStatus::Error,
                       read.error);
    }
    const LoanFeatures& features = read.features;
    if (!firstPaymentDate.isValid()) {
        return refused(RecalculateStatus::Refused, LoanLimits::badFirstDateMessage());
    }
    const PaymentCalendar calendar(firstPaymentDate, daysPerPeriod);
    const std::int32_t n = terms.paymentCount;
    if (n < 0) {
        return refused(RecalculateStatus::Refused,
                       QCoreApplication::translate("SolveLoan", kInvalidValuesMessage));
    }
    // Bounding n by the calendar keeps every date the run asks for, up to dateOf(n),
    // representable.
    if (n > calendar.maxPeriods()) {
        return refused(RecalculateStatus::Refused, LoanLimits::tooLongMessage(regional));
    }
    const float amount = terms.loanAmount;
    // This check comes before the n == 0 case, so a too-large offset is refused even for a loan
    // with no whole payments. An offset equal to the loan amount is refused as well.
    if (features.featuresInUse && features.offsetBalance >= amount) {
        return refused(RecalculateStatus::Refused,
                       QCoreApplication::translate("OffsetLoan", kOffsetTooLargeMessage));
    }
    if (n == 0) {
        return withoutWholePayments(features, calendar, regional);
    }
    if (!features.featuresInUse) {
        RecalculateResult out = asCalculated(terms, calendar, regional);
        out.features = features;
        return out;
    }

    // The loop runs at most n periods and stops at the first pay-off. total keeps the float
    // interest, while shownTotal adds each period's interest rounded to cents, as the schedule's
    // rows show it.
    const OffsetLoanStep step(terms.ratePerPeriod, terms.payment, features);
    float balance = amount;
    float savings = features.offsetBalance;
    float total = 0;
    // The total as the schedule shows it: the sum of the periods' interest as shown.
    ShownCents cents;
    std::int64_t shownTotal = 0;
    std::int32_t payoff = 0;
    std::int32_t exceeds = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const float before = balance;
        const OffsetLoanStep::Period p = step.charge(balance, savings);
        total = LoanMath::single(double(total) + p.interest);
        shownTotal = cents.sum(shownTotal, cents.of(p.interest));
        // exceeds ends as the latest period whose balance before it was at least the savings after
        // its deposit. It stays 0 when savings were already above the balance in period 1.
        if (std::fabs(before) >= std::fabs(savings)) {
            exceeds = k;
        }
        if (OffsetLoanStep::payOff(balance, p.principal)) {
            payoff = k;
            break;
        }
    }
    // The limits are tested once, after the loop, so an overflow in any period refuses the whole
    // run and nothing on the window changes.
    if (!LoanNumbers::withinLimit(total) || !LoanNumbers::withinLimit(balance) ||
        !LoanNumbers::withinLimit(savings) || !cents.held(shownTotal)) {
        return refused(RecalculateStatus::Refused, LoanLimits::tooLargeMessage());
    }

    RecalculateResult out;
    out.features = features;
    FeatureOutcome& o = out.outcome;
    o.payoffPeriod = payoff;
    // Without pay-off the final date stays at the loan's last period, n.
    o.newFinalDate = calendar.dateOf(payoff > 0 ? payoff : n);
    o.offsetExceedsPeriod = exceeds;
    o.offsetExceedsDate = exceeds > 0 ? calendar.dateOf(exceeds) : QDate();
    o.totalInterest = total;
    // This saving is worked in double from the float totals. The saved label below is worked in
    // cents instead, so the two can differ by rounding.
    o.interestSaved = std::fabs(double(terms.totalInterest)) - std::fabs(double(total));

    FeatureLabels& l = out.labels;
    // The "exceeds" lines describe an offset balance; without one they would
    // only repeat the loan period.
    l.offsetLabelsVisible =
        features.offsetBalance != 0 || (features.depositInUse && features.savingsDeposit != 0);
    if (payoff > 0) {
        l.updatedPeriod = periodsText(payoff);
        l.updatedDate = regional.shortDate(o.newFinalDate);
    } else {
        // Still owing after the loan's last period: say that, not "0 periods".
        l.updatedPeriod =
            QCoreApplication::translate("OffsetLoan", "Not paid off in %1").arg(periodsText(n));
        l.updatedDate = QCoreApplication::translate("OffsetLoan", "Not paid off by %1")
                            .arg(regional.shortDate(o.newFinalDate));
    }
    // The exceeds labels are filled only when visible; otherwise they stay empty.
    if (l.offsetLabelsVisible && exceeds > 0) {
        l.offsetPeriod = periodsText(exceeds);
        l.offsetDate = regional.shortDate(o.offsetExceedsDate);
    } else if (l.offsetLabelsVisible) {
        // The first deposit lifted the offset above the loan at once.
        l.offsetPeriod = QCoreApplication::translate("OffsetLoan", "From the first period");
        l.offsetDate = regional.shortDate(calendar.dateOf(1));
    }
    // Interest saved is the difference of the two totals the window shows.
    const std::int64_t shownUpdated = std::abs(shownTotal);
    // Both operands are non-negative shown totals. A calculated interest of 12345.67 and an
    // updated 10000.00 give 2345.67 saved.
    const std::int64_t shownSaved =
        cents.difference(std::abs(cents.of(terms.totalInterest)), shownUpdated);
    l.updatedInterest = MoneyLabelCentsFormat(shownUpdated, regional);
    l.savedInterest = MoneyLabelCentsFormat(shownSaved, regional);
    return out;
}
