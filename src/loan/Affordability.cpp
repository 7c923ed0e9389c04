#include "loan/Affordability.h"

#include "common/NumberText.h"
#include "loan/LoanMath.h"
#include "loan/LoanNumbers.h"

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

// The calculator's payment solve for the loan at another rate, against the capacity.
bool carriedAt(int hundredths, const LoanTerms& terms, float capacity) {
    const float rate = periodRate(typedRate(hundredths), terms.paymentsPerYear);
    const double solved =
        LoanMath::payment(double(terms.loanAmount), double(rate), double(terms.paymentCount));
    return LoanNumbers::withinLimit(solved) && LoanMath::single(solved) <= capacity;
}

// The payment only grows with the rate, so the last rate carried lies where
// carried turns into not carried.
std::optional<int> highestCarried(const LoanTerms& terms, float capacity) {
    if (!carriedAt(0, terms, capacity)) {
        return std::nullopt;
    }
    if (carriedAt(highestRateTried, terms, capacity)) {
        return highestRateTried;
    }
    int carried = 0;
    int notCarried = highestRateTried;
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
    std::int64_t surplus = 0;
    if (__builtin_sub_overflow(totalIncome.tenThousandths(), totalExpenses.tenThousandths(),
                               &surplus)) {
        f.error = QStringLiteral("The budget's surplus is too large to be held");
        return f;
    }
    f.surplusPerYear = Money::fromTenThousandths(surplus);
    f.paymentsPerYear = terms.paymentsPerYear;
    f.surplusPerPayment = static_cast<float>(f.surplusPerYear.units() / terms.paymentsPerYear);
    f.loanPayment = terms.payment;
    f.capacity = choices.includesLoan
                     ? LoanMath::single(double(f.surplusPerPayment) + double(terms.payment))
                     : f.surplusPerPayment;
    f.fits = f.capacity >= f.loanPayment;
    f.spare = LoanMath::single(double(f.capacity) - double(f.loanPayment));

    f.bufferPoints = choices.bufferPoints;
    f.bufferedRatePercent =
        LoanMath::single(double(terms.annualRatePercent) + double(choices.bufferPoints));
    f.borrowingAtRate = amountFor(f.capacity, terms.ratePerPeriod, terms.paymentCount);
    f.borrowingAtBufferedRate = amountFor(
        f.capacity, periodRate(f.bufferedRatePercent, terms.paymentsPerYear), terms.paymentCount);

    f.hasWholePayments = terms.paymentCount > 0;
    if (f.hasWholePayments) {
        if (const auto highest = highestCarried(terms, f.capacity)) {
            f.highestRatePercent = typedRate(*highest);
            // From the rate as typed, so the rise is the difference of the two
            // rates a person sees.
            f.rateRise = LoanMath::single(*highest / 100.0 -
                                          NumberText::shortestDecimal(terms.annualRatePercent));
        }
    }
    return f;
}

QList<int> uncoveredRows(const RateMovementTable& table, float capacity) {
    QList<int> rows;
    for (int row = 1; row < RateMovementTable::rowCount; ++row) {
        const auto& payment = table.newPayments[static_cast<size_t>(row)];
        if (payment && *payment > capacity) {
            rows.append(row);
        }
    }
    return rows;
}

BufferRead readBufferPoints(const QString& text, const RegionalSettings& regional) {
    const auto value = NumberText::toNumber(text, regional);
    if (!value) {
        return {std::nullopt, NumberText::notANumberMessage(text)};
    }
    if (!(*value >= 0 && *value <= maxBufferPoints)) {
        return {std::nullopt, QStringLiteral("The buffer must be from 0 to 10 percentage points")};
    }
    // fabs turns a typed "-0" into the 0 it means.
    return {std::fabs(static_cast<float>(*value)), QString()};
}

} // namespace Affordability
