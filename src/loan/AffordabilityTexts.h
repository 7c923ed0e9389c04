#pragma once

#include "loan/Affordability.h"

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

} // namespace Affordability
