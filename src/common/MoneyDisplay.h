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

// The same rounding (P significant digits and `decimals` places, whichever
// leaves fewer) in plain fixed notation: optional minus sign, digits without
// grouping, the decimal separator, exactly `decimals` decimals; no currency
// form. Beyond P integer digits the same scientific form as above.
QString plain(long double value, int precision, int decimals, const RegionalSettings& regional);

} // namespace MoneyDisplay
