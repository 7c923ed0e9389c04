#pragma once

#include "loan/Affordability.h"

#include <QString>

class RegionalSettings;

// The sentences the window and the report show for the figures, money in the
// user's currency form and rates as the calculator's rate table shows them.
namespace Affordability {

// Whether the budget carries the loan today, and by how much.
QString carryText(const Figures& figures, const RegionalSettings& regional);

// A borrowing power, or why there is none to show.
QString borrowingText(const std::optional<float>& amount, const RegionalSettings& regional);

// How far rates can rise (or must fall) before the budget no longer carries the loan.
QString toleranceText(const Figures& figures, const RegionalSettings& regional);

} // namespace Affordability
