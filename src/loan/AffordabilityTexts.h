#pragma once

#include "loan/Affordability.h"
#include "loan/CalculatedLoan.h"

#include <QString>
#include <cstdint>

class RegionalSettings;

// The texts the window and the report show for the figures, money in the
// user's currency form and rates as the calculator's rate table shows them.
namespace Affordability {

// Money as the window and its report show it: to the cent, always in the
// currency form, so that a large loan shows in one form beside its figures.
QString moneyText(double value, const RegionalSettings& regional);
QString moneyText(Money money, const RegionalSettings& regional);
QString centsText(std::int64_t cents, const RegionalSettings& regional);

// Whether the budget carries the loan today, and by how much.
QString carryText(const Figures& figures, const RegionalSettings& regional);

// A borrowing power, or why there is none to show.
QString borrowingText(const std::optional<float>& amount, const RegionalSettings& regional);

// How far rates can rise (or must fall) before the budget no longer carries the loan.
QString toleranceText(const Figures& figures, const RegionalSettings& regional);

// Every figure of the window and its report as both show it.
struct Labels {
    // The loan.
    QString amount;
    QString rate;
    QString period;
    QString frequency;
    QString payment;
    // The budget.
    QString surplusPerYear;
    QString surplusPerPayment;
    QString capacity;
    QString carry;
    // Borrowing power.
    QString rateCaption; // "At today's rate, 7.500%"
    QString borrowingAtRate;
    QString buffer; // "3.000 percentage points"
    QString bufferedCaption;
    QString borrowingAtBufferedRate;
    // Rate rises.
    QString tolerance;
};
Labels labels(const CalculatedLoan& loan, const Figures& figures, const RegionalSettings& regional);

} // namespace Affordability
