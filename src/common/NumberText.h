#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class RegionalSettings;

// How typed numbers are read: the money text of the amount cells and pay
// boxes (also the loan boxes), and whole numbers such as a life span.
namespace NumberText {

enum class MoneyTextKind { Empty, Number, Invalid };

struct MoneyText {
    MoneyTextKind kind = MoneyTextKind::Empty;
    long double value = 0; // meaningful only for Number
};

// Blanks, optional sign, digits, the locale's decimal separator and digits,
// optional exponent, blanks. A text of no characters is Empty; blanks alone
// are Invalid. Values that overflow the extended range are Invalid.
MoneyText parseMoney(const QString& text, const RegionalSettings& regional);

// As parseMoney, for callers that only want a number or nothing.
std::optional<long double> toNumber(const QString& text, const RegionalSettings& regional);

// Leading blanks, optional sign, decimal digits, nothing after; or a
// hexadecimal number with the prefix $, x or 0x. Must fit 32 bits.
std::optional<std::int32_t> readWholeNumber(const QString& text);

// The shortest decimal that reads back as the same 32-bit value: 6.3 for the
// float that holds 6.30000019, as a person typed or sees it.
double shortestDecimal(float value);

// The platform-style texts of the conversion errors, naming the text.
QString notANumberMessage(const QString& text);
QString notAWholeNumberMessage(const QString& text);

} // namespace NumberText
