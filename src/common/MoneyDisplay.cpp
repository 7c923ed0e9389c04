#include "common/MoneyDisplay.h"

#include "common/PowersOfTen.h"
#include "common/RegionalSettings.h"

#include <QLatin1StringView>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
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

// A whole count of hundredths (cents) or ten-thousandths (Money), exactly.
Decimal fromScaled(std::int64_t count, int decimals) {
    Decimal d;
    d.negative = count < 0;
    const auto magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    d.digits = std::to_string(magnitude);
    d.pointAt = static_cast<int>(d.digits.size()) - decimals;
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

QString finish(QLatin1StringView integer, QLatin1StringView decimals, bool negative, Form form,
               const RegionalSettings& regional) {
    if (form == Form::Currency) {
        return regional.currencyText(integer, decimals, negative);
    }
    QString out = negative ? QStringLiteral("-") : QString();
    out += integer;
    if (!decimals.isEmpty()) {
        out += regional.decimalSeparator();
        out += decimals;
    }
    return out;
}

// Money keeps its cents whatever its size; other numbers keep at most P
// significant digits as well.
enum class Keep { Cents, Significant };

QString scientific(Decimal d, int precision, const RegionalSettings& regional) {
    roundTo(d, precision);
    QString out;
    if (d.negative) {
        out += QLatin1Char('-');
    }
    out += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) {
        out += regional.decimalSeparator();
        out +=
            QString::fromLatin1(d.digits.data() + 1, static_cast<qsizetype>(d.digits.size() - 1));
    }
    out += QLatin1Char('E');
    out += QString::number(d.pointAt - 1);
    return out;
}

QString render(const Decimal& value, Keep keep, int precision, int decimalPlaces, Form form,
               const RegionalSettings& regional) {
    Decimal d = value;
    if (!d.digits.empty()) {
        const int keepDecimals = d.pointAt + decimalPlaces;
        roundTo(d, keep == Keep::Cents ? keepDecimals : std::min(precision, keepDecimals));
    }
    if (d.digits.empty()) {
        const std::string zeros(static_cast<size_t>(decimalPlaces), '0');
        return finish(QLatin1StringView("0"),
                      QLatin1StringView(zeros.data(), static_cast<qsizetype>(zeros.size())), false,
                      form, regional);
    }
    if (d.pointAt > precision) {
        // The value itself is rounded once, to its significant digits.
        return scientific(value, precision, regional);
    }
    std::string integer;
    std::string decimals;
    // Integer part: digits before the point, or "0".
    if (d.pointAt <= 0) {
        integer = "0";
    } else {
        for (int pos = 0; pos < d.pointAt; ++pos) {
            integer +=
                pos < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(pos)] : '0';
        }
    }
    for (int pos = d.pointAt; pos < d.pointAt + decimalPlaces; ++pos) {
        decimals += (pos >= 0 && pos < static_cast<int>(d.digits.size()))
                        ? d.digits[static_cast<size_t>(pos)]
                        : '0';
    }
    return finish(QLatin1StringView(integer.data(), static_cast<qsizetype>(integer.size())),
                  QLatin1StringView(decimals.data(), static_cast<qsizetype>(decimals.size())),
                  d.negative, form, regional);
}

// A value of more integer digits is left to the decimal expansion.
constexpr int kMostScaledDigits = 18;

// The common case without the decimal expansion: a value that a double holds,
// scaled by 10^decimals and rounded half away from zero, when that decides the
// rounding alone: money below 10^16, or another number with fewer integer
// digits than P - decimals. A double times 10^3 has at most 60 significant
// bits, which a 64-bit long double mantissa holds exactly, so rounding the
// scaled value rounds the true value; the expansion's 40 digits judge every tie
// the same way. No value when the decimal expansion must decide.
std::optional<std::uint64_t> scaledMagnitude(long double value, Keep keep, int precision,
                                             int decimalPlaces) {
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return std::nullopt;
    }
    constexpr int moneyLimit = 16; // below 10^16, times 10^3 stays below 2^64
    const int integerDigits =
        keep == Keep::Cents ? std::min(precision, moneyLimit) : precision - decimalPlaces;
    if (decimalPlaces < 1 || decimalPlaces > 3 || integerDigits < 1 ||
        integerDigits > kMostScaledDigits ||
        static_cast<long double>(static_cast<double>(value)) != value ||
        !(std::fabs(value) < kPowersOfTen[static_cast<size_t>(integerDigits)])) {
        return std::nullopt;
    }
    const auto scaled = static_cast<std::uint64_t>(
        std::round(std::fabs(value) * kPowersOfTen[static_cast<size_t>(decimalPlaces)]));
    // Rounding up to 10^P integer digits calls for the scientific form.
    const auto unit = static_cast<std::uint64_t>(kPowersOfTen[static_cast<size_t>(decimalPlaces)]);
    if (keep == Keep::Cents && precision <= moneyLimit &&
        scaled / unit >= static_cast<std::uint64_t>(kPowersOfTen[static_cast<size_t>(precision)])) {
        return std::nullopt;
    }
    return scaled;
}

std::optional<QString> renderScaled(long double value, Keep keep, int precision, int decimalPlaces,
                                    Form form, const RegionalSettings& regional) {
    const auto scaled = scaledMagnitude(value, keep, precision, decimalPlaces);
    if (!scaled) {
        return std::nullopt;
    }
    const auto unit = static_cast<std::uint64_t>(kPowersOfTen[static_cast<size_t>(decimalPlaces)]);
    char integer[24];
    const char* integerEnd = std::to_chars(integer, integer + sizeof integer, *scaled / unit).ptr;
    char decimals[3];
    std::uint64_t fraction = *scaled % unit;
    for (int i = decimalPlaces - 1; i >= 0; --i) {
        decimals[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    // A value that rounds to zero shows no sign.
    return finish(QLatin1StringView(integer, integerEnd),
                  QLatin1StringView(decimals, decimalPlaces), value < 0 && *scaled != 0, form,
                  regional);
}

QString notFinite(long double value) {
    return std::isnan(value) ? QStringLiteral("NAN")
                             : (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
}

QString show(long double value, Keep keep, int precision, int decimals, Form form,
             const RegionalSettings& regional) {
    if (!std::isfinite(value)) {
        return notFinite(value);
    }
    if (auto text = renderScaled(value, keep, precision, decimals, form, regional)) {
        return *std::move(text);
    }
    return render(fromLongDouble(value), keep, precision, decimals, form, regional);
}

// Whole cents of a decimal already rounded to the cent; none beyond 64 bits.
std::optional<std::int64_t> centsOf(const Decimal& d) {
    std::int64_t cents = 0;
    const int length = d.pointAt + 2;
    for (int pos = 0; pos < length; ++pos) {
        const int digit =
            pos < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(pos)] - '0' : 0;
        if (__builtin_mul_overflow(cents, 10, &cents) ||
            __builtin_add_overflow(cents, d.negative ? -digit : digit, &cents)) {
            return std::nullopt;
        }
    }
    return cents;
}

} // namespace

QString format(long double value, int digits, const RegionalSettings& regional) {
    return show(value, Keep::Cents, digits, 2, Form::Currency, regional);
}

QString format(Money money, int digits, const RegionalSettings& regional) {
    return render(fromScaled(money.tenThousandths(), 4), Keep::Cents, digits, 2, Form::Currency,
                  regional);
}

std::optional<std::int64_t> toCents(long double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    if (const auto scaled = scaledMagnitude(value, Keep::Cents, kAllDigits, 2)) {
        const auto cents = static_cast<std::int64_t>(*scaled);
        return value < 0 ? -cents : cents;
    }
    Decimal d = fromLongDouble(value);
    if (d.digits.empty()) {
        return 0;
    }
    roundTo(d, d.pointAt + 2);
    return d.digits.empty() ? 0 : centsOf(d);
}

QString formatCents(std::int64_t cents, int digits, const RegionalSettings& regional) {
    return render(fromScaled(cents, 2), Keep::Cents, digits, 2, Form::Currency, regional);
}

QString plainMoney(long double value, int digits, const RegionalSettings& regional) {
    return show(value, Keep::Cents, digits, 2, Form::Plain, regional);
}

QString plain(long double value, int precision, int decimals, const RegionalSettings& regional) {
    return show(value, Keep::Significant, precision, decimals, Form::Plain, regional);
}

} // namespace MoneyDisplay
