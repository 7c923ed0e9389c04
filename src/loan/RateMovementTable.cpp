/*
 * Builds the rate-movement grid. Row i moves the annual rate by i quarter points, recomputes the
 * payment over the same number of payments, and keeps both the figures and their texts. Filling
 * stops at the first falling rate below zero, or at the first figure past the limit with a note.
 * Rows after the stop stay blank.
 */
#include "loan/RateMovementTable.h"

#include "common/MoneyDisplay.h"
#include "loan/LoanFormats.h"
#include "loan/LoanMath.h"
#include "loan/LoanNumbers.h"
#include "loan/ShownCents.h"

#include <QCoreApplication>
#include <cmath>

RateMovementTable::RateMovementTable() {
    cells[0] = headers();
}

RateMovementTable::Row RateMovementTable::headers() {
    return {QCoreApplication::translate("RateMovementTable", "New Rate"),
            QCoreApplication::translate("RateMovementTable", "New Payment"),
            QCoreApplication::translate("RateMovementTable", "Change"),
            QCoreApplication::translate("RateMovementTable", "Total Interest")};
}

RateMovementTable::Row RateMovementTable::texts(const Movement& movement, int moneyDigits,
                                                const RegionalSettings& regional) {
    return {RateTextFormat(movement.ratePercent, regional),
            MoneyDisplay::format(movement.payment, moneyDigits, regional),
            MoneyDisplay::formatCents(movement.change, moneyDigits, regional),
            MoneyDisplay::format(movement.totalInterest, moneyDigits, regional)};
}

RateMovementTable buildRateMovementTable(const LoanTerms& terms, bool ratesIncreasing,
                                         const RegionalSettings& regional) {
    RateMovementTable table;
    const double amount = terms.loanAmount;
    ShownCents cents;
    // The loan's payment in shown cents, so that each row's change is a difference of two cent
    // amounts.
    const std::int64_t payment = cents.of(terms.payment);
    const std::int32_t n = terms.paymentCount;
    if (n <= 0) {
        // The payment formula needs at least one payment to spread the loan over.
        table.note = QCoreApplication::translate(
            "RateMovementTable", "No rate movements can be shown: the loan has no whole "
                                 "payments.");
        return table;
    }
    const double perYear = double(terms.paymentsPerYear) * 100.0;
    for (int i = 1; i < RateMovementTable::kRowCount; ++i) {
        // Row 1 moves the rate by 0.25 points and row 20 by 5.0. Falling from 3%, row 12 shows 0%
        // and row 13 stops the table.
        const double step = i / 4.0;
        const double moved = ratesIncreasing ? double(terms.annualRatePercent) + step
                                             : double(terms.annualRatePercent) - step;
        // Rising rates have no lower bound, so only falling ones can stop here.
        if (!ratesIncreasing && moved < 0) {
            break;
        }
        // Rounded to float like LoanTerms::ratePerPeriod. For example, 6.5% with 12 payments a
        // year gives 6.5 / 1200.
        const float movedPerPeriod = LoanMath::single(moved / perYear);
        const float movedPayment = LoanMath::single(LoanMath::payment(amount, movedPerPeriod, n));
        // Total interest is the moved payment over all n payments less the amount borrowed.
        const double totalInterest = double(movedPayment) * n - amount;
        // A figure too large ends the table at this row: later rows move further, and under rising
        // rates their figures grow larger still.
        if (!LoanNumbers::withinLimit(movedPayment) || !LoanNumbers::withinLimit(totalInterest)) {
            table.note = QCoreApplication::translate(
                "RateMovementTable", "Some rate movements give figures too large to show.");
            break;
        }
        // The change is the difference of the two payments as shown.
        const RateMovementTable::Movement movement{
            moved, movedPayment, cents.difference(cents.of(movedPayment), payment), totalInterest};
        table.cells[static_cast<size_t>(i)] =
            RateMovementTable::texts(movement, kLabelDigits, regional);
        table.movements[static_cast<size_t>(i)] = movement;
    }
    return table;
}
