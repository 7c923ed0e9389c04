#include "loan/Affordability.h"

#include "common/MoneyDisplay.h"
#include "common/NumberText.h"
#include "loan/LoanMath.h"
#include "loan/LoanNumbers.h"
#include "loan/ShownCents.h"

#include <QCoreApplication>
#include <cmath>

namespace Affordability {

namespace {

// The per-period rate the calculator derives from an annual rate box.
float periodRate(float annualPercent, std::int32_t paymentsPerYear) {
    return LoanMath::single(double(annualPercent) / (double(paymentsPerYear) * 100));
}

// The calculator's amount solve for a payment of `capacity`.
std::optional<float> amountFor(float capacity, float rate, std::int32_t count) {
    // A budget with nothing to spare borrows nothing; the solve itself would
    // take the payment's magnitude.
    if (capacity <= 0 || count <= 0) {
        return 0.0f;
    }
    if (rate <= -1) {
        return std::nullopt;
    }
    const double solved = LoanMath::presentValue(double(capacity), double(rate), double(count));
    if (!LoanNumbers::withinLimit(solved)) {
        return std::nullopt;
    }
    return LoanMath::single(solved);
}

// The rate box as the calculator would hold "k/100" typed into it.
float typedRate(int hundredths) {
    return static_cast<float>(static_cast<long double>(hundredths) / 100.0L);
}

// Whether a capacity per payment (cents, as shown) covers a payment: the
// payment as shown is no more than the capacity.
bool covers(std::int64_t capacityCents, float payment) {
    const auto shown = MoneyDisplay::toCents(payment);
    return shown && *shown <= capacityCents;
}

// The calculator's payment solve for the loan at another rate, against the capacity.
bool carriedAt(int hundredths, const LoanTerms& terms, std::int64_t capacity) {
    const float rate = periodRate(typedRate(hundredths), terms.paymentsPerYear);
    const double solved =
        LoanMath::payment(double(terms.loanAmount), double(rate), double(terms.paymentCount));
    return LoanNumbers::withinLimit(solved) && covers(capacity, LoanMath::single(solved));
}

// The payment only grows with the rate, so the last rate carried lies where
// carried turns into not carried.
std::optional<int> highestCarried(const LoanTerms& terms, std::int64_t capacity) {
    if (!carriedAt(0, terms, capacity)) {
        return std::nullopt;
    }
    if (carriedAt(kHighestRateTried, terms, capacity)) {
        return kHighestRateTried;
    }
    int carried = 0;
    int notCarried = kHighestRateTried;
    while (notCarried - carried > 1) {
        const int middle = carried + (notCarried - carried) / 2;
        if (carriedAt(middle, terms, capacity)) {
            carried = middle;
        } else {
            notCarried = middle;
        }
    }
    return carried;
}

} // namespace

Figures assess(Money totalIncome, Money totalExpenses, const LoanTerms& terms,
               const Choices& choices) {
    Figures f;
    const std::optional<Money> surplus = totalIncome.minus(totalExpenses);
    if (!surplus) {
        f.error = QCoreApplication::translate("Affordability",
                                              "The budget's surplus is too large to be held");
        return f;
    }
    f.surplusPerYear = *surplus;
    f.paymentsPerYear = terms.paymentsPerYear;
    f.surplusPerPayment = static_cast<float>(f.surplusPerYear.units() / terms.paymentsPerYear);
    f.loanPayment = terms.payment;
    // The window shows the surplus, the payment, the capacity and the spare
    // amount side by side: each sum or difference is that of the figures shown.
    ShownCents cents;
    const std::int64_t payment = cents.of(terms.payment);
    f.capacityCents = cents.of(f.surplusPerPayment);
    if (choices.includesLoan) {
        f.capacityCents = cents.sum(f.capacityCents, payment);
    }
    f.spare = cents.difference(f.capacityCents, payment);
    if (!cents.held(f.capacityCents) || !cents.held(f.spare)) {
        f.error = QCoreApplication::translate("Affordability",
                                              "The budget's surplus is too large to be held");
        return f;
    }
    f.capacity = ShownCents::asTyped(f.capacityCents);
    f.fits = f.spare >= 0;

    f.bufferPoints = choices.bufferPoints;
    f.bufferedRatePercent =
        LoanMath::single(double(terms.annualRatePercent) + double(choices.bufferPoints));
    // What the calculator solves from the capacity shown, typed as a payment.
    f.borrowingAtRate = amountFor(f.capacity, terms.ratePerPeriod, terms.paymentCount);
    f.borrowingAtBufferedRate = amountFor(
        f.capacity, periodRate(f.bufferedRatePercent, terms.paymentsPerYear), terms.paymentCount);

    f.hasWholePayments = terms.paymentCount > 0;
    if (f.hasWholePayments) {
        if (const auto highest = highestCarried(terms, f.capacityCents)) {
            f.highestRatePercent = typedRate(*highest);
            // From the rate as typed, so the rise is the difference of the two
            // rates a person sees.
            f.rateRise = LoanMath::single(*highest / 100.0 -
                                          NumberText::shortestDecimal(terms.annualRatePercent));
        }
    }
    return f;
}

QList<int> uncoveredRows(const RateMovementTable& table, const Figures& figures) {
    QList<int> rows;
    for (int row = 1; row < RateMovementTable::kRowCount; ++row) {
        const auto& movement = table.movements[static_cast<size_t>(row)];
        if (movement && !covers(figures.capacityCents, movement->payment)) {
            rows.append(row);
        }
    }
    return rows;
}

const char* const kBufferRangeMessage = QT_TRANSLATE_NOOP(
    "Affordability", "The buffer must be a number from 0 to 10 percentage points");

BufferRead readBufferPoints(const QString& text, const RegionalSettings& regional) {
    // A box left empty, a word or the wrong decimal separator all miss the
    // same thing, which one message says.
    const auto value = NumberText::toNumber(text, regional);
    if (!value || !(*value >= 0 && *value <= kMaxBufferPoints)) {
        return BufferRead::failure(
            QCoreApplication::translate("Affordability", kBufferRangeMessage));
    }
    // fabs turns a typed "-0" into the 0 it means.
    return std::fabs(static_cast<float>(*value));
}

} // namespace Affordability
