/*
 * Reads typed text into numbers. parseMoney scans the text once. It builds a normalised ASCII copy
 * for std::from_chars and, at the same time, gathers the digits into a ShortDecimal; the short
 * form answers whenever it is exact, and from_chars decides otherwise. toNumber only narrows
 * parseMoney's result. readWholeNumber reads decimal or prefixed hexadecimal into 32 bits. The
 * message functions give the translated error texts.
 */
#include "common/NumberText.h"

#include "common/PowersOfTen.h"
#include "common/RegionalSettings.h"

#include <QCoreApplication>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace NumberText {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Gives -1 for any character that is not a digit of the base. Base 10 takes only ASCII 0-9; base
// 16 also takes a-f in either case.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (base == 16 && u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (base == 16 && u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Up to 19 digits form an integer held exactly, and a quotient of two exact
// values is rounded once, correctly: the same value a full decimal reader
// gives, without its cost.
struct ShortDecimal {
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = 0;

    // Past 19 digits the product can wrap around 64 bits; exact() then turns false, so the wrapped
    // value is never read.
    void add(QChar c) {
        digits = digits * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
        ++count;
    }
    // Nineteen nines are still below 2^64. Leading zeros count too, so a long zero-padded text
    // goes to from_chars.
    bool exact() const { return count <= 19; }
    // fraction never exceeds count, so it stays within the table while exact() holds. For "12,5"
    // with a comma separator: 125 / 10 = 12.5.
    long double value(bool negative) const {
        const long double v =
            static_cast<long double>(digits) / kPowersOfTen[static_cast<std::size_t>(fraction)];
        return negative ? -v : v;
    }
};

} // namespace

MoneyText parseMoney(const QString& text, const RegionalSettings& regional) {
    if (text.isEmpty()) {
        return {MoneyTextKind::Empty, 0};
    }
    const MoneyText invalid{MoneyTextKind::Invalid, 0};
    const QString sep = regional.decimalSeparator();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only the space character counts as a blank here.
    while (i < n && text.at(i) == QLatin1Char(' ')) {
        ++i;
    }
    // Normalised into a form std::from_chars reads: "-123.45e6".
    std::string normal;
    normal.reserve(static_cast<size_t>(n) + 4);
    ShortDecimal shortForm;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        if (text.at(i) == QLatin1Char('-')) {
            normal.push_back('-');
            negative = true;
        }
        ++i;
    }
    bool anyMantissa = false;
    bool anyDigit = false;
    while (i < n && isDigit(text.at(i))) {
        normal.push_back(static_cast<char>(text.at(i).unicode()));
        shortForm.add(text.at(i));
        anyMantissa = anyDigit = true;
        ++i;
    }
    // The separator is matched as a whole string of any length. With an empty separator no
    // fraction can be read, so text after the digits makes the result Invalid.
    if (!sep.isEmpty() && QStringView(text).mid(i, sep.size()) == sep) {
        anyMantissa = true;
        normal.push_back('.');
        i += sep.size();
        while (i < n && isDigit(text.at(i))) {
            normal.push_back(static_cast<char>(text.at(i).unicode()));
            shortForm.add(text.at(i));
            ++shortForm.fraction;
            anyDigit = true;
            ++i;
        }
    }
    // A sign alone, or a text that starts with the exponent, has no mantissa.
    if (!anyMantissa) {
        return invalid;
    }
    if (!anyDigit) {
        normal.push_back('0'); // a lone separator reads as 0
    }
    bool exponentRead = false;
    // An "e" with no digits after it is consumed and ignored, so "12e" reads as 12.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        std::string exponent;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
            if (text.at(i) == QLatin1Char('-')) {
                exponent.push_back('-');
            }
            ++i;
        }
        bool expDigits = false;
        while (i < n && isDigit(text.at(i))) {
            exponent.push_back(static_cast<char>(text.at(i).unicode()));
            expDigits = true;
            ++i;
        }
        if (expDigits) {
            exponentRead = true;
            // An exponent with thousands of digits is out of range either way.
            if (exponent.size() > 7) {
                // Seven digits are still far outside the range, so the clamped exponent keeps the
                // overflow or underflow outcome.
                const bool negative = exponent.front() == '-';
                exponent = negative ? "-9999999" : "9999999";
            }
            normal.push_back('e');
            normal += exponent;
        }
    }
    while (i < n && text.at(i) == QLatin1Char(' ')) {
        ++i;
    }
    if (i != n) {
        return invalid;
    }
    // No exponent and at most 19 digits: one correctly rounded division gives the value.
    if (!exponentRead && shortForm.exact()) {
        return {MoneyTextKind::Number, shortForm.value(negative)};
    }
    long double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, as the platform does; overflow is not a number.
        const auto e = normal.find('e');
        // A negative exponent means underflow, for example "1e-9999999" gives 0; "1e9999999" is
        // Invalid.
        if (e != std::string::npos && normal.compare(e + 1, 1, "-") == 0) {
            return {MoneyTextKind::Number, 0};
        }
        return invalid;
    }
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value)) {
        return invalid;
    }
    return {MoneyTextKind::Number, value};
}

std::optional<long double> toNumber(const QString& text, const RegionalSettings& regional) {
    const MoneyText parsed = parseMoney(text, regional);
    if (parsed.kind != MoneyTextKind::Number) {
        return std::nullopt;
    }
    return parsed.value;
}

std::optional<std::int32_t> readWholeNumber(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == QLatin1Char(' ')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // The sign comes before the prefix, so "-$1" is accepted. A prefix or sign with no digits
    // after it gives no value.
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0') &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    } else if (i < n && (text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X'))) {
        base = 16;
        ++i;
    }
    if (i >= n) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text.at(i), base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checking at every digit keeps the 64-bit accumulator from overflowing on long texts.
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    if (base == 16) {
        // Hexadecimal fills all 32 bits, as the platform reads it: $FFFFFFFF is -1.
        auto bits = static_cast<std::uint32_t>(value);
        auto result = static_cast<std::int32_t>(bits);
        // Negating the 32 bits: "-$1" gives -1, and "$80000000" gives the lowest int32.
        return negative ? static_cast<std::int32_t>(0u - bits) : result;
    }
    if (negative) {
        // The magnitude one past the int32 maximum is allowed only when negative, giving the
        // lowest int32.
        if (value > 2147483648ull) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    if (value > 2147483647ull) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

QString notANumberMessage(const QString& text) {
    return QCoreApplication::translate("NumberText", "'%1' is not a valid floating point value")
        .arg(text);
}

QString notAWholeNumberMessage(const QString& text) {
    return QCoreApplication::translate("NumberText", "'%1' is not a valid integer value").arg(text);
}

} // namespace NumberText

double NumberText::shortestDecimal(float value) {
    char buffer[32];
    // to_chars without a format writes the shortest text that reads back as the same float. For
    // 6.3f that is "6.3", which from_chars then reads as the double nearest 6.3.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0;
    std::from_chars(buffer, written.ptr, out);
    return out;
}
