/*
 * Converts pay and entry amounts into yearly Money. Each path parses its text with the regional
 * settings, then multiplies by a frequency factor or divides by a life span. The result is scaled
 * to ten-thousandths, and Money::fromScaled refuses anything out of range as too large. Results
 * are Ok with money, InvalidAmount for entry text that is not money, or Error with a message; an
 * empty or unknown frequency gives zero rather than an error. notCounted() and hasUsableLifeSpan()
 * let callers foresee those outcomes from a row.
 */
#include "budget/YearlyAmount.h"

#include "common/NumberText.h"
#include "common/RegionalSettings.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace YearlyAmount {

namespace {

Result ok(Money money) {
    return {Status::Ok, money, QString()};
}

Result error(const QString& text) {
    return {Status::Error, Money(), text};
}

QString tooLarge(const QString& text) {
    return QCoreApplication::translate("YearlyAmount",
                                       "The yearly amount of '%1' is too large to be held")
        .arg(text);
}

Result fromScaled(long double scaled, const QString& text) {
    const auto money = Money::fromScaled(scaled);
    return money ? ok(*money) : error(tooLarge(text));
}

// How the user finds the row: its description, else its category, else its amount.
QString longTermEntry(const Row& row) {
    // A description that is blank or only spaces falls through to the category, then to the
    // amount; the text found is quoted untrimmed.
    for (const int column : {Column::Description, Column::Category}) {
        if (!row[column].trimmed().isEmpty()) {
            return QCoreApplication::translate("YearlyAmount", "The Long Term entry '%1'")
                .arg(row[column]);
        }
    }
    return QCoreApplication::translate("YearlyAmount", "The Long Term entry of '%1'")
        .arg(row[Column::Amount]);
}

} // namespace

Result pay(const QString& payText, const QString& frequency, const RegionalSettings& regional) {
    const auto factor = Frequency::factor(frequency, Frequency::List::Pay);
    // Empty pay, or a frequency outside the pay list such as "Annually", gives zero wages rather
    // than an error.
    if (payText.isEmpty() || !factor) {
        return ok(Money());
    }
    const auto pay = NumberText::toNumber(payText, regional);
    if (!pay) {
        return error(NumberText::notANumberMessage(payText));
    }
    // For example, 500 Fortnightly is 500 × 26 × 10000 = 130,000,000 ten-thousandths, 13,000 a
    // year.
    return fromScaled(*pay * *factor * 10000.0L, payText);
}

Result addPartnerPay(Money wages, const QString& payText, const QString& frequency,
                     const RegionalSettings& regional) {
    const auto factor = Frequency::factor(frequency, Frequency::List::Pay);
    if (payText.isEmpty() || frequency.isEmpty() || !factor) {
        return ok(wages);
    }
    const auto pay = NumberText::toNumber(payText, regional);
    if (!pay) {
        return error(NumberText::notANumberMessage(payText));
    }
    // The sum is rounded as a whole, so a half of the partner's part goes to
    // the even total, not to the even part.
    const long double scaled =
        static_cast<long double>(wages.tenThousandths()) + *pay * *factor * 10000.0L;
    return fromScaled(scaled, payText);
}

Result entry(SectionId section, const Row& row, Frequency::List howOftenList,
             const RegionalSettings& regional) {
    const QString& amountText = row[Column::Amount];
    const NumberText::MoneyText parsed = NumberText::parseMoney(amountText, regional);
    // An empty amount is Ok with zero money; notCounted() also skips it.
    if (parsed.kind == NumberText::MoneyTextKind::Empty) {
        return ok(Money());
    }
    if (parsed.kind == NumberText::MoneyTextKind::Invalid) {
        return {Status::InvalidAmount, Money(), NumberText::notANumberMessage(amountText)};
    }
    // Entry amounts are held in single precision before anything is computed;
    // beyond its range the amount is infinite and reported as too large.
    const long double amount = std::fabs(parsed.value) > std::numeric_limits<float>::max()
                                   ? std::copysign(HUGE_VALL, parsed.value)
                                   : static_cast<long double>(static_cast<float>(parsed.value));

    if (section != SectionId::LongTerm) {
        // Savings rows look up the pay list through totalsList(); a How Often with no factor gives
        // zero, which notCounted() reports.
        const auto factor = Frequency::factor(row[Column::HowOften], howOftenList);
        if (!factor) {
            return ok(Money());
        }
        // For example, 40 Monthly is 40 × 12 × 10000 = 4,800,000 ten-thousandths, 480 a year.
        return fromScaled(amount * *factor * 10000.0L, amountText);
    }

    const QString& spanText = row[Column::HowOften];
    if (spanText.isEmpty()) {
        return error(QCoreApplication::translate("YearlyAmount", "%1 has no Life Span (Yrs)")
                         .arg(longTermEntry(row)));
    }
    const auto years = NumberText::readWholeNumber(spanText);
    if (!years) {
        return error(QCoreApplication::translate(
                         "YearlyAmount", "%1 has a Life Span (Yrs) of '%2', which is not a whole "
                                         "number of years")
                         .arg(longTermEntry(row), spanText));
    }
    if (*years == 0) {
        return error(QCoreApplication::translate(
                         "YearlyAmount", "%1 has a Life Span (Yrs) of '%2': an amount cannot be "
                                         "spread over 0 years")
                         .arg(longTermEntry(row), spanText));
    }
    // The yearly share is rounded to a whole currency unit before scaling: 1000 over 3 years is
    // 333.33…, which gives 333.
    const long double perYear = std::rint(amount / static_cast<long double>(*years));
    return fromScaled(perYear * 10000.0L, amountText);
}

Frequency::List totalsList(SectionId section) {
    // Savings accepts only the four pay frequencies; the other sections accept all ten names.
    return section == SectionId::Savings ? Frequency::List::Pay : Frequency::List::All;
}

bool notCounted(SectionId section, const Row& row) {
    // Matches entry(): outside Long Term, an amount present and no factor means the row adds zero.
    return section != SectionId::LongTerm && !row[Column::Amount].isEmpty() &&
           !Frequency::factor(row[Column::HowOften], totalsList(section));
}

QString notCountedReason(SectionId section, const Row& row) {
    if (!notCounted(section, row)) {
        return {};
    }
    const QString& often = row[Column::HowOften];
    // An empty How Often and an unknown one get different texts.
    if (often.isEmpty()) {
        return QCoreApplication::translate("YearlyAmount",
                                           "Not counted: this entry has no How Often");
    }
    return QCoreApplication::translate("YearlyAmount",
                                       "Not counted: '%1' is not one of the How Often choices")
        .arg(often);
}

bool hasUsableLifeSpan(const Row& row) {
    const auto years = NumberText::readWholeNumber(row[Column::HowOften]);
    // Applies the same whole-number and non-zero tests as entry() does to the life span.
    return years && *years != 0;
}

} // namespace YearlyAmount
