#pragma once

#include "common/Money.h"

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

class RegionalSettings;

// Money is shown to the cent from the value held: rounded half away from zero
// to two decimals (a binary value judged on its exact value, a `Money` on its
// exact ten-thousandths), in the currency form of the regional settings. When
// the value to the cent has more than `digits` integer digits it is shown in
// the general scientific form with `digits` significant digits (1.234568E7),
// without a currency symbol.
namespace MoneyDisplay {

// For figures that are never shown in the scientific form.
constexpr int kAllDigits = std::numeric_limits<int>::max();

QString format(long double value, int digits, const RegionalSettings& regional);
QString format(Money money, int digits, const RegionalSettings& regional);

// A figure as shown, counted in whole cents; sums and differences of shown
// figures are made from these. No value when not finite or beyond 64 bits.
std::optional<std::int64_t> toCents(long double value);
// A count of cents shown as format() shows money.
QString formatCents(std::int64_t cents, int digits, const RegionalSettings& regional);

// Money to the cent in plain fixed notation, for a box the user types into:
// optional minus sign, digits without grouping, the decimal separator, two
// decimals; no currency form. Beyond `digits` integer digits the scientific form.
QString plainMoney(long double value, int digits, const RegionalSettings& regional);

// A number that is not money (a rate, points): rounded half away from zero to
// at most `precision` significant digits and at most `decimals` places,
// whichever leaves fewer, in plain fixed notation with exactly `decimals`
// decimals; beyond `precision` integer digits the scientific form.
QString plain(long double value, int precision, int decimals, const RegionalSettings& regional);

} // namespace MoneyDisplay
