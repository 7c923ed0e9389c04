#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class RegionalSettings;

// Typed figures of the lender's method, read exactly: digits and the locale's
// decimal separator, with blanks around and no sign, exponent or thousands
// separator. NaN, infinities and figures with more decimals than allowed are
// refused, never rounded.
namespace LenderNumbers {

struct Read {
    std::optional<std::int64_t> value;
    QString error; // "'1.234' has more than two decimals", when there is no value
};

// An amount in whole cents: at most two decimals.
Read readCents(const QString& text, const RegionalSettings& regional);

// A rate per cent in thousandths: at most three decimals, 0 to 100.
Read readRate(const QString& text, const RegionalSettings& regional);

// A whole number of years, 0 to 1000 (the settings say which are allowed).
Read readYears(const QString& text);

} // namespace LenderNumbers
