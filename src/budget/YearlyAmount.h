#pragma once

#include "budget/BudgetSheet.h"
#include "common/Money.h"

#include <QString>

class RegionalSettings;

// The yearly Money of one pay box or one entry row, by the conversion rules
// that the Summary totals and the Budget Summary Report share.
namespace YearlyAmount {

enum class Status {
    Ok,
    InvalidAmount, // the amount is not money text; error holds the conversion message
    Error          // a pay text, a life span or a figure that cannot be used; error names it
};

struct Result {
    Status status = Status::Ok;
    Money money;
    QString error;
};

// Pay per year: 0 without a text or without one of the four pay frequencies
// (the text is then not read); otherwise round-half-even(pay * factor * 10000).
Result pay(const QString& payText, const QString& frequency, const RegionalSettings& regional);

// The partner's pay joins the wages as round-half-even(wages + pay * factor * 10000).
Result addPartnerPay(Money wages, const QString& payText, const QString& frequency,
                     const RegionalSettings& regional);

// One entry row whose Amount is not empty. Income, Expense and Savings take the
// factor of their How Often on `howOftenList` (no factor gives 0); Long Term
// divides by the whole-number life span and rounds to whole currency units.
Result entry(SectionId section, const Row& row, Frequency::List howOftenList,
             const RegionalSettings& regional);

// The list the totals use for a section's How Often (Savings: the pay frequencies).
Frequency::List totalsList(SectionId section);

// An entry row with an amount whose How Often names no frequency the totals
// take for its section: it counts for nothing, and the user should see why.
// Long Term rows have a life span instead and are never "not counted".
bool notCounted(SectionId section, const Row& row);

// Why such a row counts for nothing, in the words the window shows; empty
// when it counts.
QString notCountedReason(SectionId section, const Row& row);

// Whether a Long Term row's life span can divide its amount: a whole number
// other than 0.
bool hasUsableLifeSpan(const Row& row);

} // namespace YearlyAmount
