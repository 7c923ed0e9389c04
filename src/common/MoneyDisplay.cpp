#include "common/MoneyDisplay.h"

#include "common/RegionalSettings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace MoneyDisplay {

namespace {

// A decimal number: digits d1 d2 ... with the decimal point after `pointAt`
// digits (pointAt may be negative or beyond the digits).
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty means zero
    int pointAt = 0;
};

void trimLeadingZeros(Decimal& d) {
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') {
        ++lead;
    }
    d.digits.erase(0, lead);
    d.pointAt -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

Decimal fromLongDouble(long double value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[96];
    // 40 significant digits, correctly rounded by the C library: far beyond
    // the precisions shown, so ties are judged on the true binary value.
    size_t len = 0;
    const double asDouble = static_cast<double>(value);
    if (static_cast<long double>(asDouble) == value) {
        // The same digits, several times faster, for values a double holds exactly.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(asDouble),
                                          std::chars_format::scientific, 39);
        len = static_cast<size_t>(result.ptr - buffer);
    } else {
        len = static_cast<size_t>(std::snprintf(buffer, sizeof buffer, "%.39Le", std::fabs(value)));
    }
    const std::string text(buffer, len);
    const size_t e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.pointAt = std::stoi(text.substr(e + 1)) + 1;
    trimLeadingZeros(d);
    return d;
}

Decimal fromMoney(Money money) {
    Decimal d;
    const std::int64_t raw = money.tenThousandths();
    d.negative = raw < 0;
    const auto magnitude =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    d.digits = std::to_string(magnitude);
    d.pointAt = static_cast<int>(d.digits.size()) - 4;
    trimLeadingZeros(d);
    return d;
}

// Keeps `keep` digits, rounding half away from zero.
void roundTo(Decimal& d, int keep) {
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) {
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.pointAt += 1;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    trimLeadingZeros(d);
}

// The currency form with grouping, or plain digits with the decimal separator only.
enum class Form { Currency, Plain };

QString finish(const QString& integer, const QString& decimals, bool negative, Form form,
               const RegionalSettings& regional) {
    if (form == Form::Currency) {
        return regional.currencyForm(regional.groupDigits(integer, decimals), negative);
    }
    QString out = negative ? QStringLiteral("-") : QString();
    out += integer;
    if (!decimals.isEmpty()) {
        out += regional.decimalSeparator();
        out += decimals;
    }
    return out;
}

QString render(Decimal d, int precision, int decimalPlaces, Form form,
               const RegionalSettings& regional) {
    if (!d.digits.empty()) {
        // Keep the digits down to whichever is coarser: P significant, or the decimals.
        const int keepSignificant = precision;
        const int keepDecimals = d.pointAt + decimalPlaces;
        roundTo(d, std::min(keepSignificant, keepDecimals));
    }
    if (d.digits.empty()) {
        return finish(QStringLiteral("0"), QString(decimalPlaces, QLatin1Char('0')), false, form,
                      regional);
    }
    if (d.pointAt > precision) {
        QString out;
        if (d.negative) {
            out += QLatin1Char('-');
        }
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            out += regional.decimalSeparator();
            out += QString::fromLatin1(d.digits.data() + 1,
                                       static_cast<qsizetype>(d.digits.size() - 1));
        }
        out += QLatin1Char('E');
        out += QString::number(d.pointAt - 1);
        return out;
    }
    QString integer;
    QString decimals;
    // Integer part: digits before the point, or "0".
    if (d.pointAt <= 0) {
        integer = QStringLiteral("0");
    } else {
        for (int pos = 0; pos < d.pointAt; ++pos) {
            integer += pos < static_cast<int>(d.digits.size())
                           ? QLatin1Char(d.digits[static_cast<size_t>(pos)])
                           : QLatin1Char('0');
        }
    }
    for (int pos = d.pointAt; pos < d.pointAt + decimalPlaces; ++pos) {
        decimals += (pos >= 0 && pos < static_cast<int>(d.digits.size()))
                        ? QLatin1Char(d.digits[static_cast<size_t>(pos)])
                        : QLatin1Char('0');
    }
    return finish(integer, decimals, d.negative, form, regional);
}

} // namespace

QString format(long double value, int precision, const RegionalSettings& regional) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NAN")
                                 : (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
    }
    return render(fromLongDouble(value), precision, 2, Form::Currency, regional);
}

QString format(Money money, int precision, const RegionalSettings& regional) {
    return render(fromMoney(money), precision, 2, Form::Currency, regional);
}

QString plain(long double value, int precision, int decimals, const RegionalSettings& regional) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NAN")
                                 : (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
    }
    return render(fromLongDouble(value), precision, decimals, Form::Plain, regional);
}

} // namespace MoneyDisplay
