#pragma once

#include "common/Money.h"

#include <QString>

class RegionalSettings;

// Money shown with precision P: rounded half away from zero to at most P
// significant digits and at most two decimals, in the currency form of the
// regional settings; more than P integer digits give the general scientific
// form (1.234568E7) without a currency symbol.
namespace MoneyDisplay {

QString format(long double value, int precision, const RegionalSettings& regional);
QString format(Money money, int precision, const RegionalSettings& regional);

} // namespace MoneyDisplay
