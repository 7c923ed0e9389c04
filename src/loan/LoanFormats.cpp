/*
 * Formatters that fix the digit limit or the rate shape for each place loan figures appear, and
 * pass the work to MoneyDisplay. ShortestFloatText is different: it writes a float in the shortest
 * digits that read back to it. It takes the scientific output of std::to_chars and splits it into
 * sign, digits and exponent. It then either keeps an E form or places the locale's decimal
 * separator among the digits, padding with zeros.
 */
#include "loan/LoanFormats.h"

#include "common/MoneyDisplay.h"
#include "common/RegionalSettings.h"

#include <charconv>
#include <cmath>
#include <string>

QString BoxAmountFormat(double value, const RegionalSettings& regional) {
    return MoneyDisplay::plainMoney(value, kLabelDigits, regional);
}

QString MoneyLabelFormat(double value, const RegionalSettings& regional) {
    return MoneyDisplay::format(static_cast<long double>(value), kLabelDigits, regional);
}

QString MoneyLabelCentsFormat(std::int64_t cents, const RegionalSettings& regional) {
    return MoneyDisplay::formatCents(cents, kLabelDigits, regional);
}

QString RateTextFormat(double percent, const RegionalSettings& regional) {
    return MoneyDisplay::plain(percent, 5, 3, regional) + QLatin1Char('%');
}

QString ScheduleMoneyFormat(double value, const RegionalSettings& regional) {
    return MoneyDisplay::format(static_cast<long double>(value), kScheduleDigits, regional);
}

QString ScheduleCentsFormat(std::int64_t cents, const RegionalSettings& regional) {
    return MoneyDisplay::formatCents(cents, kScheduleDigits, regional);
}

QString ShortestFloatText(float value, const RegionalSettings& regional) {
    // Non-finite values get fixed Latin text, not the locale's notation.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NAN")
                                 : (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
    }
    // Both 0 and -0 compare equal to 0 here, so -0 shows as "0", without a sign.
    if (value == 0) {
        return QStringLiteral("0");
    }
    // The shortest digits that read back to this float, as d.ddde+x.
    char buffer[64];
    // Scientific form with no precision gives the shortest round-trip digits: 5.35f gives
    // "5.35e+00".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    const bool negative = text.front() == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const size_t e = text.find('e');
    // std::stoi reads the signed exponent, so "+00" gives 0 and "-05" gives -5.
    const int exponent = std::stoi(text.substr(e + 1));
    // The point is dropped and only the digits are kept: "5.35e+00" has e at 4, giving "5" plus
    // "35", which is "535"; "5e+00" has e at 1 and gives just "5".
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());

    QString out = negative ? QStringLiteral("-") : QString();
    const QString sep = regional.decimalSeparator();
    // Only exponents below -5, or of 15 and above, keep the E form: 1.5e20 becomes "1.5E20".
    if (exponent < -5 || exponent >= 15) {
        // General scientific form, as the money display writes it: 1.5E20.
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += sep + QString::fromLatin1(digits.data() + 1, qsizetype(digits.size() - 1));
        }
        return out + QLatin1Char('E') + QString::number(exponent);
    }
    const int pointAt = exponent + 1; // digits before the decimal point
    // For a value below 1, zeros go between the point and the digits: 1.25e-3 has pointAt -2,
    // giving 0, sep, "00" and "125", which is 0.00125.
    if (pointAt <= 0) {
        out += QLatin1Char('0') + sep + QString(-pointAt, QLatin1Char('0')) +
               QString::fromLatin1(digits.data(), qsizetype(digits.size()));
        return out;
    }
    // For a whole number with fewer digits than places, zeros are padded on: "12" with pointAt 4
    // becomes "1200".
    if (static_cast<size_t>(pointAt) >= digits.size()) {
        digits.append(static_cast<size_t>(pointAt) - digits.size(), '0');
        return out + QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    }
    // Otherwise the point splits the digits: "535" with pointAt 1 becomes 5, sep, 35.
    out += QString::fromLatin1(digits.data(), pointAt) + sep +
           QString::fromLatin1(digits.data() + pointAt, qsizetype(digits.size()) - pointAt);
    return out;
}
