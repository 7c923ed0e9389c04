/*
 * Parses typed amounts, rates and years into exact integers, with no floating point involved.
 * readFixed does the shared work. It steps over a sign, reads the integer digits, the separator
 * and the fraction digits into a count of 10^-decimals, and reports the first problem it finds.
 * readCents, readRate and readYears call it with 2, 3 or 0 decimals and then apply their own upper
 * bound or message.
 */
#include "loan/lender/LenderNumbers.h"

#include "common/RegionalSettings.h"
#include "loan/lender/LenderSettings.h"

#include <QCoreApplication>

namespace LenderNumbers {

namespace {

// Only '0' to '9' are accepted, because the subtraction of u'0' below can convert only these;
// QChar::isDigit would also accept other scripts' digits.
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits beyond these are too large for any setting, whatever their value.
constexpr int kMaxIntegerDigits = 15;

QString quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The text as a whole count of 10^-decimals, or why not.
Read readFixed(const QString& text, const QString& separator, int decimals) {
    const QString t = text.trimmed();
    const QString notANumber =
        QCoreApplication::translate("LenderNumbers", "%1 is not a number").arg(quoted(text));
    qsizetype i = 0;
    // A leading '+' or '-' is stepped over. A minus is refused only after the rest has parsed, so
    // "-x" reads as not a number rather than below 0.
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative || t.startsWith(QLatin1Char('+'))) {
        ++i;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    for (; i < t.size() && isAsciiDigit(t.at(i)); ++i, ++wholeDigits) {
        // Only the first 15 digits are accumulated, which keeps whole below 10^15. Then whole *
        // scale, at most 10^18, fits in 64 bits. Longer inputs are still consumed and are refused
        // as too large below.
        if (wholeDigits < kMaxIntegerDigits) {
            whole = whole * 10 + (t.at(i).unicode() - u'0');
        }
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    if (!separator.isEmpty() && QStringView(t).mid(i).startsWith(separator)) {
        i += separator.size();
        for (; i < t.size() && isAsciiDigit(t.at(i)); ++i, ++fractionDigits) {
            // Digits past the allowed decimals are consumed but not accumulated, and they make the
            // read fail below.
            if (fractionDigits < decimals) {
                fraction = fraction * 10 + (t.at(i).unicode() - u'0');
            }
        }
    }
    // Fails on leftover characters or on no digits at all: "", ".", an exponent, or "1,5" where
    // '.' is the separator. ".5" passes, with whole digits 0.
    if (i != t.size() || wholeDigits + fractionDigits == 0) {
        return {std::nullopt, notANumber};
    }
    if (negative) {
        return {std::nullopt,
                QCoreApplication::translate("LenderNumbers", "%1 is below 0").arg(quoted(text))};
    }
    if (fractionDigits > decimals) {
        // Indexed by decimals, which the callers here pass as 0, 2 or 3.
        static const char* const counts[] = {"no", "one", "two", "three"};
        return {std::nullopt,
                QCoreApplication::translate("LenderNumbers", "%1 has more than %2 decimals")
                    .arg(quoted(text), QLatin1String(counts[decimals]))};
    }
    if (wholeDigits > kMaxIntegerDigits) {
        return {std::nullopt,
                QCoreApplication::translate("LenderNumbers", "%1 is too large").arg(quoted(text))};
    }
    // Pads the fraction to the full number of decimals. "12.5" with 2 decimals gives whole 12 and
    // fraction 5, padded to 50; with scale 100 the result is 1250.
    for (int d = fractionDigits; d < decimals; ++d) {
        fraction *= 10;
    }
    std::int64_t scale = 1;
    for (int d = 0; d < decimals; ++d) {
        scale *= 10;
    }
    return {whole * scale + fraction, QString()};
}

} // namespace

Read readCents(const QString& text, const RegionalSettings& regional) {
    // kMaxAmount is 99,999,999,999,999 cents, so "999999999999.99" is accepted and "1000000000000"
    // is refused.
    Read read = readFixed(text, regional.decimalSeparator(), 2);
    if (read.value && *read.value > LenderLimits::kMaxAmount) {
        return {std::nullopt,
                QCoreApplication::translate("LenderNumbers",
                                            "%1 is too large: amounts are less than a trillion")
                    .arg(quoted(text))};
    }
    return read;
}

Read readRate(const QString& text, const RegionalSettings& regional) {
    // Rates are read in thousandths, so "6.125" reads as 6125 and "100" as 100000, the largest
    // allowed.
    Read read = readFixed(text, regional.decimalSeparator(), 3);
    if (read.value && *read.value > LenderLimits::kMaxRate) {
        return {std::nullopt,
                QCoreApplication::translate("LenderNumbers", "%1 is more than 100 per cent")
                    .arg(quoted(text))};
    }
    return read;
}

Read readYears(const QString& text) {
    // With no separator, any '.' is a leftover character, so "2.5" fails. Every failure of
    // readFixed, a minus included, is reported with this one message.
    Read read = readFixed(text, QString(), 0);
    if (!read.value) {
        return {std::nullopt,
                QCoreApplication::translate("LenderNumbers", "%1 is not a whole number of years")
                    .arg(quoted(text))};
    }
    if (*read.value > 1000) {
        return {
            std::nullopt,
            QCoreApplication::translate("LenderNumbers", "%1 is too many years").arg(quoted(text))};
    }
    return read;
}

} // namespace LenderNumbers
