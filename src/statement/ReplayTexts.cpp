/*
 * Turns a replay's result into the words the window shows and the report prints. money and
 * tolerance format cents through the regional settings, verdict sums up all the charges, note and
 * explanation describe one charge, and balances reports the first balance that disagrees. note and
 * explanation both go through hintOf, so a charge's short label and its sentence always name the
 * same case. Amounts are whole cents and rates are hundred-thousandths of a per cent, split into
 * parts with integer division.
 */
#include "statement/ReplayTexts.h"

#include "common/RegionalSettings.h"

#include <QCoreApplication>

namespace ReplayTexts {

namespace {

std::int64_t magnitude(std::int64_t cents) {
    return cents < 0 ? -cents : cents;
}

} // namespace

QString money(std::int64_t cents, const RegionalSettings& regional) {
    // The sign travels separately: -169117 gives digits "1691", decimals "17" and negative true.
    const std::uint64_t whole = std::uint64_t(magnitude(cents));
    const QByteArray digits = QByteArray::number(whole / 100);
    // Pads a one-digit remainder, so 5 cents shows its decimals as "05".
    const QByteArray decimals = QByteArray::number(whole % 100).rightJustified(2, '0');
    return regional.currencyText(QLatin1StringView(digits), QLatin1StringView(decimals), cents < 0);
}

QString tolerance(std::int64_t cents, const RegionalSettings& regional) {
    // 1 gives "1 cent", 5 gives "5 cents", and 150 is shown as money in the regional form.
    if (cents == 1) {
        return QCoreApplication::translate("ReplayTexts", "1 cent");
    }
    if (cents < 100) {
        return QCoreApplication::translate("ReplayTexts", "%1 cents").arg(cents);
    }
    return money(cents, regional);
}

QString verdict(const ReplayResult& result, std::int64_t toleranceCents,
                const RegionalSettings& regional) {
    const int count = int(result.charges.size());
    // With no charges the sentence names the first day replayed, so it says what period was
    // searched.
    if (count == 0) {
        return QCoreApplication::translate("ReplayTexts",
                                           "The statement has no interest charge from %1 on")
            .arg(regional.shortDate(result.firstDay));
    }
    if (result.flaggedCount == 0) {
        // A zero tolerance reads "to the cent" rather than "within 0 cents".
        const QString within = toleranceCents == 0
                                   ? QCoreApplication::translate("ReplayTexts", "to the cent")
                                   : QCoreApplication::translate("ReplayTexts", "within ") +
                                         tolerance(toleranceCents, regional);
        return count == 1
                   ? QCoreApplication::translate("ReplayTexts", "The interest charge agrees %1")
                         .arg(within)
                   : QCoreApplication::translate("ReplayTexts", "All %1 interest charges agree %2")
                         .arg(count)
                         .arg(within);
    }
    // The sizes of the flagged differences are added, so over- and under-charges do not cancel:
    // +300 and -200 give 500.
    std::int64_t differences = 0;
    for (const ReplayCharge& charge : result.charges) {
        if (charge.flagged) {
            differences += magnitude(charge.difference());
        }
    }
    return QCoreApplication::translate("ReplayTexts", "%1 of %2 charges %3, %4 in all")
        .arg(result.flaggedCount)
        .arg(count)
        .arg(result.flaggedCount == 1 ? QCoreApplication::translate("ReplayTexts", "differs")
                                      : QCoreApplication::translate("ReplayTexts", "differ"),
             money(differences, regional));
}

QString impliedRate(std::int64_t hundredThousandths, const RegionalSettings& regional) {
    // 399998 gives 3 and 99998, so "3.99998%"; -1500 gives "-0.01500%", the remainder padded to
    // five digits.
    const std::int64_t whole = magnitude(hundredThousandths);
    return QStringLiteral("%1%2%3%4%")
        .arg(hundredThousandths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100'000)
        .arg(regional.decimalSeparator())
        .arg(whole % 100'000, 5, 10, QLatin1Char('0'));
}

namespace {

enum class Hint { None, Partial, WithoutOffset, Rate, Unexplained };

// What a charge looks like: the offset left out when that is what was
// charged, else the rate that gives it; a flagged charge without either is
// still told apart by words, not by its colour alone.
Hint hintOf(const ReplayCharge& charge, std::int64_t toleranceCents) {
    // Partial is tested before flagged, so a partial charge never gets any other hint.
    if (charge.partial) {
        return Hint::Partial;
    }
    if (!charge.flagged) {
        return Hint::None;
    }
    // Offset left out is named only when leaving the offset out changes the computed charge and
    // the amount charged lies within tolerance of that figure: with computed 41000, withoutOffset
    // 45000, charged 45003 and tolerance 5, the hint is WithoutOffset.
    if (charge.withoutOffset != charge.computed &&
        magnitude(charge.charged - charge.withoutOffset) <= toleranceCents) {
        return Hint::WithoutOffset;
    }
    // A flagged charge with no implied rate still gets words of its own.
    return charge.impliedRate ? Hint::Rate : Hint::Unexplained;
}

} // namespace

QString note(const ReplayCharge& charge, std::int64_t toleranceCents,
             const RegionalSettings& regional) {
    switch (hintOf(charge, toleranceCents)) {
    case Hint::Partial:
        return QCoreApplication::translate("ReplayTexts", "Partial period");
    case Hint::WithoutOffset:
        return QCoreApplication::translate("ReplayTexts", "Offset left out");
    case Hint::Rate:
        return QCoreApplication::translate("ReplayTexts", "At %1")
            .arg(impliedRate(*charge.impliedRate, regional));
    case Hint::Unexplained:
        return QCoreApplication::translate("ReplayTexts", "Differs");
    case Hint::None:
        break;
    }
    // An unflagged, non-partial charge has no note.
    return QString();
}

QString explanation(const ReplayCharge& charge, std::int64_t toleranceCents,
                    const RegionalSettings& regional) {
    switch (hintOf(charge, toleranceCents)) {
    case Hint::Partial:
        return QCoreApplication::translate(
                   "ReplayTexts", "Its period began before the first day replayed: worked out over "
                                  "the %1 days replayed, and never flagged.")
            .arg(charge.days);
    case Hint::WithoutOffset:
        return QCoreApplication::translate(
            "ReplayTexts", "This is the charge with the offset left out: is the offset "
                           "account linked to the loan?");
    case Hint::Rate:
        return QCoreApplication::translate(
                   "ReplayTexts", "This is the charge at a rate of %1, not at the rate of your "
                                  "terms.")
            .arg(impliedRate(*charge.impliedRate, regional));
    case Hint::Unexplained:
        return QCoreApplication::translate(
            "ReplayTexts", "This charge is not what your terms give, and neither a rate of "
                           "its own nor the offset left out explains it.");
    case Hint::None:
        break;
    }
    // As with note, an unflagged, non-partial charge has no explanation.
    return QString();
}

QString balances(const ReplayResult& result, const RegionalSettings& regional) {
    // With no mismatch, balancesCompared tells "nothing to compare" apart from "all agree".
    if (!result.firstBalanceMismatch) {
        return result.balancesCompared == 0
                   ? QCoreApplication::translate("ReplayTexts",
                                                 "The statements show no balances to compare.")
                   : QCoreApplication::translate(
                         "ReplayTexts", "Every balance on the statements agrees with the replay.");
    }
    // Only the first mismatch is reported; the text gives its date, line, account and both
    // figures.
    const BalanceMismatch& m = *result.firstBalanceMismatch;
    return QCoreApplication::translate(
               "ReplayTexts", "On %1 (line %2) the %3 statement shows a balance of %4, but its "
                              "lines give %5: a line may have been read wrongly, or the opening "
                              "balance is not the statement's.")
        .arg(regional.shortDate(m.date))
        .arg(m.line)
        .arg(m.account == StatementAccount::Loan
                 ? QCoreApplication::translate("ReplayTexts", "loan")
                 : QCoreApplication::translate("ReplayTexts", "offset account's"),
             money(m.statement, regional), money(m.replayed, regional));
}

} // namespace ReplayTexts
