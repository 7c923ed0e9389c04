/*
 * Turns the Affordability figures into the texts that the window and its report show. The three
 * money helpers always pass MoneyDisplay::kAllDigits, and rates go through RateTextFormat.
 * carryText and toleranceText each pick one sentence from the figures' flags and signs. labels
 * gathers every text into one Labels through these same helpers, so the window and the report read
 * alike.
 */
#include "loan/AffordabilityTexts.h"

#include "common/MoneyDisplay.h"
#include "loan/LoanFormats.h"

#include <QCoreApplication>
#include <cmath>

namespace Affordability {

QString moneyText(double value, const RegionalSettings& regional) {
    return MoneyDisplay::format(value, MoneyDisplay::kAllDigits, regional);
}

QString moneyText(Money money, const RegionalSettings& regional) {
    return MoneyDisplay::format(money, MoneyDisplay::kAllDigits, regional);
}

QString centsText(std::int64_t cents, const RegionalSettings& regional) {
    return MoneyDisplay::formatCents(cents, MoneyDisplay::kAllDigits, regional);
}

namespace {

// As precise as the calculator's rates, which it shows to a thousandth.
QString pointsText(float points, const RegionalSettings& regional) {
    // The sign is dropped because the sentences say the direction in words, such as "below today's
    // rate". It keeps the same 5 significant digits and 3 decimals as RateTextFormat, so a rise
    // reads like the rates beside it.
    return MoneyDisplay::plain(std::fabs(points), 5, 3, regional);
}

} // namespace

QString carryText(const Figures& figures, const RegionalSettings& regional) {
    // fits holds whenever spare is 0 or more, so a capacity that exactly meets the payment still
    // takes the carrying sentence, with zero to spare.
    if (figures.fits) {
        return QCoreApplication::translate(
                   "AffordabilityTexts",
                   "Your budget carries this loan with %1 to spare each payment")
            .arg(centsText(figures.spare, regional));
    }
    // Here spare is below 0, and it is negated so the shortfall reads as a positive sum: a spare
    // of -1250 cents is passed as 1250.
    return QCoreApplication::translate("AffordabilityTexts",
                                       "Your budget falls %1 short of this payment each payment")
        .arg(centsText(-figures.spare, regional));
}

QString borrowingText(const std::optional<float>& amount, const RegionalSettings& regional) {
    // An empty amount comes from assess when the solve is refused, either past the loan figure
    // limit or at a period rate of -1 or below.
    return amount ? moneyText(*amount, regional)
                  : QCoreApplication::translate("AffordabilityTexts",
                                                "More than the calculator can show");
}

QString toleranceText(const Figures& figures, const RegionalSettings& regional) {
    // This is checked first because without whole payments highestCarried never runs, which also
    // leaves highestRatePercent empty; testing that first would report "not at any rate" for the
    // wrong reason.
    if (!figures.hasWholePayments) {
        return QCoreApplication::translate("AffordabilityTexts",
                                           "No rate can be tried: the loan has no whole payments");
    }
    if (!figures.highestRatePercent) {
        return QCoreApplication::translate("AffordabilityTexts",
                                           "The budget does not carry this loan at any rate");
    }
    const QString highest = RateTextFormat(*figures.highestRatePercent, regional);
    // highestCarried returns kHighestRateTried only when even 100 per cent carries, and typedRate
    // turns 10000 into 100.0f, so this matches that ceiling alone.
    if (*figures.highestRatePercent >= kHighestRateTried / 100.0f) {
        return QCoreApplication::translate("AffordabilityTexts",
                                           "The budget carries this loan at every rate up to %1")
            .arg(highest);
    }
    // assess sets rateRise whenever it sets highestRatePercent, so the fallback of 0 is never
    // reached on this path.
    const float rise = figures.rateRise.value_or(0);
    if (rise > 0) {
        return QCoreApplication::translate(
                   "AffordabilityTexts",
                   "The budget carries this loan at rates up to %1, a rise of %2 "
                   "percentage points")
            .arg(highest, pointsText(rise, regional));
    }
    // The rise is negative when the highest rate carried is below the rate as typed, which happens
    // when the loan does not fit today.
    if (rise < 0) {
        return QCoreApplication::translate(
                   "AffordabilityTexts",
                   "The budget carries this loan at rates up to %1, %2 percentage "
                   "points below today's rate")
            .arg(highest, pointsText(rise, regional));
    }
    // A rise of exactly 0 means the highest carried rate, in hundredths, equals today's rate as
    // typed.
    return QCoreApplication::translate(
               "AffordabilityTexts", "The budget carries this loan at rates up to %1, today's rate")
        .arg(highest);
}

Labels labels(const CalculatedLoan& loan, const Figures& figures,
              const RegionalSettings& regional) {
    const Figures& f = figures;
    Labels l;
    l.amount = moneyText(loan.terms.loanAmount, regional);
    l.rate = RateTextFormat(loan.terms.annualRatePercent, regional);
    // Period and frequency are kept as the calculator showed them, not rebuilt from the terms.
    l.period = loan.period;
    l.frequency = loan.frequency;
    l.payment = moneyText(loan.terms.payment, regional);
    l.surplusPerYear = moneyText(f.surplusPerYear, regional);
    l.surplusPerPayment = moneyText(f.surplusPerPayment, regional);
    l.capacity = centsText(f.capacityCents, regional);
    l.carry = carryText(f, regional);
    // The caption uses the same RateTextFormat of the same rate as l.rate, so the two always
    // match.
    l.rateCaption = QCoreApplication::translate("AffordabilityTexts", "At today's rate, %1")
                        .arg(RateTextFormat(loan.terms.annualRatePercent, regional));
    l.borrowingAtRate = borrowingText(f.borrowingAtRate, regional);
    l.buffer = QCoreApplication::translate("AffordabilityTexts", "%1 percentage points")
                   .arg(pointsText(f.bufferPoints, regional));
    l.bufferedCaption =
        QCoreApplication::translate("AffordabilityTexts", "At the buffered rate, %1")
            .arg(RateTextFormat(f.bufferedRatePercent, regional));
    l.borrowingAtBufferedRate = borrowingText(f.borrowingAtBufferedRate, regional);
    l.tolerance = toleranceText(f, regional);
    return l;
}

} // namespace Affordability
