/*
 * Finds the first setting of a LenderSettings that the lender's method cannot use, or none when
 * every setting passes. validateLender runs the groups in a fixed order: loan terms, dates, rate
 * changes, offset, regular deposit, dated deposits, extra repayment and lump sums. Each check
 * stops at its first problem and returns the field, the list index for entries of a list (-1
 * otherwise) and a translated sentence. The dates are checked before the rate changes, deposits
 * and lump sums because those compare their dates with the settlement date. Messages are marked
 * with QT_TRANSLATE_NOOP so they can be extracted, and are translated only when an issue is built,
 * all under the "LenderValidation" context.
 */
#include "loan/lender/LenderValidation.h"

#include <QCoreApplication>
#include <QSet>

QDate LenderLimits::latestSettlement() {
    // The whole years in kGiveUpMonths are taken off the final year and any remaining months are
    // dropped by the integer division, so 30 months takes off 2 years.
    return QDate(9999 - LenderLimits::kGiveUpMonths / 12, 12, 31);
}

namespace {

// The message is looked up under the "LenderValidation" context, so callers must pass a literal
// marked in that same context. An index of -1 means the field is not an entry of a list.
LenderIssue issue(LenderField field, const char* message, int index = -1) {
    return {field, index, QCoreApplication::translate("LenderValidation", message)};
}

// An amount that may be 0: "The offset balance cannot be below 0."
std::optional<LenderIssue> checkAmount(LenderField field, std::int64_t cents, const char* name) {
    // Zero passes here, unlike the loan amount and the dated entries. The name is translated too
    // and put into the sentence, so the word order of each language stays in its own translation.
    if (cents < 0) {
        return LenderIssue{
            field, -1,
            QCoreApplication::translate("LenderValidation", "The %1 cannot be below 0.")
                .arg(QCoreApplication::translate("LenderValidation", name))};
    }
    // The bound is inclusive: an amount equal to kMaxAmount is accepted.
    if (cents > LenderLimits::kMaxAmount) {
        return LenderIssue{
            field, -1,
            QCoreApplication::translate("LenderValidation", "The %1 must be less than a trillion.")
                .arg(QCoreApplication::translate("LenderValidation", name))};
    }
    return std::nullopt;
}

bool rateInRange(std::int32_t rate) {
    // Both ends are inclusive, so a rate of 0 is accepted.
    return rate >= 0 && rate <= LenderLimits::kMaxRate;
}

std::optional<LenderIssue> checkTerms(const LenderSettings& s) {
    // The loan amount must be strictly positive, so 0 is refused here although checkAmount accepts
    // it.
    if (s.amount <= 0) {
        return issue(LenderField::Amount,
                     QT_TRANSLATE_NOOP("LenderValidation", "The loan amount must be more than 0."));
    }
    if (s.amount > LenderLimits::kMaxAmount) {
        return issue(
            LenderField::Amount,
            QT_TRANSLATE_NOOP("LenderValidation", "The loan amount must be less than a trillion."));
    }
    if (!rateInRange(s.rate)) {
        return issue(LenderField::Rate,
                     QT_TRANSLATE_NOOP("LenderValidation",
                                       "The interest rate must be from 0 to 100 per cent."));
    }
    // kMinYears and kMaxYears are both inclusive.
    if (s.years < LenderLimits::kMinYears || s.years > LenderLimits::kMaxYears) {
        return issue(
            LenderField::Period,
            QT_TRANSLATE_NOOP("LenderValidation", "The loan period must be from 1 to 50 years."));
    }
    if (s.interestOnlyYears < 0 || s.interestOnlyYears > LenderLimits::kMaxInterestOnlyYears) {
        return issue(LenderField::InterestOnly,
                     QT_TRANSLATE_NOOP("LenderValidation",
                                       "The interest-only period must be from 0 to 10 years."));
    }
    // This comparison runs only after both periods passed their own range checks. With years 5, an
    // interest-only period of 5 is refused and 4 is accepted.
    if (s.interestOnlyYears >= s.years) {
        return issue(
            LenderField::InterestOnly,
            QT_TRANSLATE_NOOP("LenderValidation",
                              "The interest-only period must be shorter than the loan period."));
    }
    return std::nullopt;
}

std::optional<LenderIssue> checkDates(const LenderSettings& s) {
    // An invalid date, or one before year 1, stops the date checks here, so the comparisons below
    // only ever see a real settlement date.
    if (!s.settlement.isValid() || s.settlement.year() < 1) {
        return issue(LenderField::Settlement,
                     QT_TRANSLATE_NOOP("LenderValidation", "The settlement date is not a date."));
    }
    // Any date after 31 December of the year from latestSettlement is refused.
    if (s.settlement > LenderLimits::latestSettlement()) {
        return issue(LenderField::Settlement,
                     QT_TRANSLATE_NOOP("LenderValidation",
                                       "The settlement date must be before the year 9900."));
    }
    // The first repayment date is optional: an invalid date skips this check. A first repayment on
    // the settlement day itself is accepted.
    if (s.firstRepayment.isValid() && s.firstRepayment < s.settlement) {
        return issue(
            LenderField::FirstRepayment,
            QT_TRANSLATE_NOOP("LenderValidation",
                              "The first repayment date cannot be before the settlement date."));
    }
    return std::nullopt;
}

std::optional<LenderIssue> checkRateChanges(const LenderSettings& s) {
    // Holds the Julian days of the entries already accepted, to detect two changes on one date.
    QSet<qint64> days;
    for (int k = 0; k < int(s.rateChanges.size()); ++k) {
        const LenderRateChange& change = s.rateChanges[size_t(k)];
        if (!change.date.isValid()) {
            return issue(
                LenderField::RateChange,
                QT_TRANSLATE_NOOP("LenderValidation", "A rate change's date is not a date."), k);
        }
        // The comparison is strict, so a rate change on the settlement day itself is refused.
        if (change.date <= s.settlement) {
            return issue(
                LenderField::RateChange,
                QT_TRANSLATE_NOOP("LenderValidation",
                                  "A rate change must be dated after the settlement date."),
                k);
        }
        if (!rateInRange(change.rate)) {
            return issue(LenderField::RateChange,
                         QT_TRANSLATE_NOOP("LenderValidation",
                                           "A rate change's rate must be from 0 to 100 per cent."),
                         k);
        }
        // The first change on a date is accepted and the second is reported with its own index.
        // The duplicate test comes last, so an entry that is also invalid in another way is
        // reported for that problem instead.
        if (days.contains(change.date.toJulianDay())) {
            return issue(
                LenderField::RateChange,
                QT_TRANSLATE_NOOP("LenderValidation", "Two rate changes fall on one date."), k);
        }
        days.insert(change.date.toJulianDay());
    }
    return std::nullopt;
}

// Lump sums must come after settlement; deposits may be made on the day itself.
std::optional<LenderIssue> checkDated(const std::vector<DatedAmount>& entries, LenderField field,
                                      const LenderSettings& s) {
    // The field chooses both the wording of every message and the date rule applied.
    const bool lump = field == LenderField::LumpSum;
    for (int k = 0; k < int(entries.size()); ++k) {
        const DatedAmount& entry = entries[size_t(k)];
        if (!entry.date.isValid()) {
            return issue(
                field,
                lump ? QT_TRANSLATE_NOOP("LenderValidation", "A lump sum's date is not a date.")
                     : QT_TRANSLATE_NOOP("LenderValidation", "A deposit's date is not a date."),
                k);
        }
        // Lump sums need a date strictly after settlement, while deposits, checked just below, may
        // fall on the settlement day.
        if (lump && entry.date <= s.settlement) {
            return issue(field,
                         QT_TRANSLATE_NOOP("LenderValidation",
                                           "A lump sum must be dated after the settlement date."),
                         k);
        }
        if (!lump && entry.date < s.settlement) {
            return issue(field,
                         QT_TRANSLATE_NOOP("LenderValidation",
                                           "A deposit cannot be dated before the settlement date."),
                         k);
        }
        // Dated entries must be strictly positive, so an entry of 0 is refused, unlike the undated
        // amounts.
        if (entry.cents <= 0) {
            return issue(
                field,
                lump ? QT_TRANSLATE_NOOP("LenderValidation", "A lump sum must be more than 0.")
                     : QT_TRANSLATE_NOOP("LenderValidation", "A deposit must be more than 0."),
                k);
        }
        if (entry.cents > LenderLimits::kMaxAmount) {
            return issue(field,
                         lump ? QT_TRANSLATE_NOOP("LenderValidation",
                                                  "A lump sum must be less than a trillion.")
                              : QT_TRANSLATE_NOOP("LenderValidation",
                                                  "A deposit must be less than a trillion."),
                         k);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<LenderIssue> validateLender(const LenderSettings& s) {
    // Returns the first issue in the order listed, so fixing it can reveal an issue that comes
    // later in the order.
    if (auto found = checkTerms(s)) {
        return found;
    }
    if (auto found = checkDates(s)) {
        return found;
    }
    if (auto found = checkRateChanges(s)) {
        return found;
    }
    if (auto found = checkAmount(LenderField::Offset, s.offset,
                                 QT_TRANSLATE_NOOP("LenderValidation", "offset balance"))) {
        return found;
    }
    if (auto found = checkAmount(LenderField::Deposit, s.deposit.cents,
                                 QT_TRANSLATE_NOOP("LenderValidation", "regular deposit"))) {
        return found;
    }
    if (auto found = checkDated(s.deposits, LenderField::DatedDeposit, s)) {
        return found;
    }
    if (auto found = checkAmount(LenderField::Extra, s.extra,
                                 QT_TRANSLATE_NOOP("LenderValidation", "extra repayment"))) {
        return found;
    }
    // The last check's result is returned as it is: std::nullopt when every setting has passed.
    return checkDated(s.lumpSums, LenderField::LumpSum, s);
}
