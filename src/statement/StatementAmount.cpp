/*
 * Reads amount text from statements into whole cents. readAmount tries the plain "-1234.56" form
 * first. Otherwise peel strips signs, brackets, CR or DR and currency signs, and cents reads the
 * rest twice, with a point and then with a comma as the decimal mark. A reading that fails stays
 * nullopt, so a DecimalVote over the whole file can choose the mark and valueOf can then pick that
 * reading. readOfxAmount reads OFX's plainer form, without grouping and with the mark taken from
 * the text itself.
 */
#include "statement/StatementAmount.h"

#include <QChar>

namespace {

// Far beyond any statement, well inside 64 bits of cents.
constexpr int kMaxWholeDigits = 15;

// ASCII capitals only, for codes such as "AUD".
bool isLatinUpper(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Accepts both the ASCII hyphen and the Unicode minus sign.
bool isMinus(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

// The length of a currency sign at the start ("$", "A$", "AU$", "€", "AUD ").
qsizetype currencyAtStart(QStringView t) {
    // Up to three capitals, then either a currency symbol ("AU$" gives 3) or, after exactly three,
    // a space ("AUD 5" gives 3, and the next pass trims the space). "AB5" gives 0.
    qsizetype letters = 0;
    while (letters < t.size() && letters < 3 && isLatinUpper(t[letters])) {
        ++letters;
    }
    if (letters < t.size() && t[letters].category() == QChar::Symbol_Currency) {
        return letters + 1;
    }
    if (letters == 3 && t.size() > 3 && t[3].isSpace()) {
        return 3;
    }
    return 0;
}

// The length of a currency sign at the end ("€", " AUD").
qsizetype currencyAtEnd(QStringView t) {
    // A trailing symbol, or a space and three capitals at the end: "12 AUD" gives 3, leaving the
    // space to be trimmed.
    if (!t.isEmpty() && t.back().category() == QChar::Symbol_Currency) {
        return 1;
    }
    if (t.size() > 3 && t[t.size() - 4].isSpace() && isLatinUpper(t[t.size() - 1]) &&
        isLatinUpper(t[t.size() - 2]) && isLatinUpper(t[t.size() - 3])) {
        return 3;
    }
    return 0;
}

struct Signed {
    QStringView body;
    bool negative = false;
    bool ok = true;
};

// Peels signs, brackets, CR/DR and currency from both ends; more than one
// mark of a sign makes no amount.
Signed peel(QStringView t) {
    Signed out;
    int marks = 0;
    // Each sign mark is counted, and the last one sets the sign.
    const auto mark = [&](bool negative) {
        ++marks;
        out.negative = negative;
    };
    // Loops until a pass peels nothing, so marks come off in any order: "($12.00)" loses its
    // brackets and then the "$", one mark and negative; "-(5)" has two marks and is no amount.
    for (bool changed = true; changed;) {
        changed = false;
        t = t.trimmed();
        if (t.size() >= 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) {
            mark(true);
            t = t.sliced(1, t.size() - 2);
            changed = true;
        } else if (t.size() >= 2 && (t.endsWith(u"CR", Qt::CaseInsensitive) ||
                                     t.endsWith(u"DR", Qt::CaseInsensitive))) {
            // Only after the number, not as the end of a word.
            const bool afterNumber = t.size() == 2 || !t[t.size() - 3].isLetter();
            // "12 CR" counts, but "XCR" ends a word, and peeling stops there.
            if (!afterNumber) {
                break;
            }
            // DR makes the amount negative and CR positive.
            mark(t[t.size() - 2].toUpper() == QLatin1Char('D'));
            t.chop(2);
            changed = true;
        } else if (!t.isEmpty() && (isMinus(t.front()) || t.front() == QLatin1Char('+'))) {
            mark(isMinus(t.front()));
            t = t.sliced(1);
            changed = true;
        } else if (!t.isEmpty() && isMinus(t.back())) {
            mark(true);
            t.chop(1);
            changed = true;
        } else if (const qsizetype n = currencyAtStart(t); n > 0) {
            t = t.sliced(n);
            changed = true;
        } else if (const qsizetype n = currencyAtEnd(t); n > 0) {
            t.chop(n);
            changed = true;
        }
    }
    out.body = t;
    // Fails on more than one sign mark or when nothing is left.
    out.ok = marks <= 1 && !t.isEmpty();
    return out;
}

bool isGroupSeparator(QChar c, QChar decimal) {
    // Spaces and apostrophes always group, besides whichever of point and comma is not the decimal
    // mark.
    if (c.isSpace() || c == QLatin1Char('\'')) {
        return true;
    }
    return decimal == QLatin1Char('.') ? c == QLatin1Char(',') : c == QLatin1Char('.');
}

// The whole units: digits, or groups of three after a first of one to three,
// all separated by one and the same separator.
std::optional<std::int64_t> wholeUnits(QStringView t, QChar decimal, bool grouping) {
    // "1,234,567" with a point as decimal gives 1234567; "12,34" fails because its last group has
    // two digits.
    std::int64_t value = 0;
    int digits = 0;
    int inGroup = 0;
    int groups = 0;
    QChar separator;
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            if (++digits > kMaxWholeDigits) {
                return std::nullopt;
            }
            value = value * 10 + (c.unicode() - '0');
            ++inGroup;
            continue;
        }
        if (!grouping || !isGroupSeparator(c, decimal) || inGroup == 0 ||
            (!separator.isNull() && c != separator) || (groups == 0 ? inGroup > 3 : inGroup != 3)) {
            return std::nullopt;
        }
        separator = c;
        ++groups;
        inGroup = 0;
    }
    if (groups > 0 && inGroup != 3) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> cents(QStringView body, QChar decimal, bool grouping) {
    const qsizetype at = body.indexOf(decimal);
    // Two decimal marks fail, as in "1.2.3" read with a point.
    if (at >= 0 && body.indexOf(decimal, at + 1) >= 0) {
        return std::nullopt;
    }
    const QStringView whole = at < 0 ? body : body.first(at);
    const QStringView fraction = at < 0 ? QStringView() : body.sliced(at + 1);
    // A mark with nothing after it fails: "12.".
    if (at >= 0 && fraction.isEmpty()) {
        return std::nullopt;
    }
    std::int64_t fractionCents = 0;
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        const QChar c = fraction[i];
        // Digits past the second must be zeros: "1.230" gives 123, while "1.234" fails with a
        // point as decimal and, read with a comma, groups to 123400.
        if (!c.isDigit() || c.unicode() >= 128 || (i >= 2 && c != QLatin1Char('0'))) {
            return std::nullopt;
        }
        if (i < 2) {
            // The first decimal is tens of cents, so ".5" gives 50.
            fractionCents += (c.unicode() - '0') * (i == 0 ? 10 : 1);
        }
    }
    std::int64_t units = 0;
    if (!whole.isEmpty()) {
        const auto read = wholeUnits(whole, decimal, grouping);
        if (!read) {
            return std::nullopt;
        }
        units = *read;
    } else if (at < 0) {
        return std::nullopt;
    }
    return units * 100 + fractionCents;
}

std::optional<std::int64_t> withSign(std::optional<std::int64_t> value, bool negative) {
    if (value && negative) {
        return -*value;
    }
    return value;
}

// The plain form most exports use, "-1234.56" or "42", read at once; a
// point before three digits could be a thousands separator and takes the
// long way.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool readPlain(QStringView text, AmountReading& out) {
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const bool negative = i == 1;
    std::int64_t units = 0;
    const qsizetype first = i;
    // Stops after kMaxWholeDigits digits; a longer number then fails the check below and takes the
    // long way.
    for (; i < text.size() && i - first < kMaxWholeDigits && isDigit(text[i]); ++i) {
        units = units * 10 + (text[i].unicode() - '0');
    }
    if (i == first) {
        return false;
    }
    // A whole number has no decimal mark, so both readings agree: "42" gives 4200 for each.
    if (i == text.size()) {
        out.empty = false;
        out.point = (negative ? -units : units) * 100;
        out.comma = out.point;
        return true;
    }
    // Only a point with one or two decimals is plain; anything else falls through to the long way.
    if (text[i] != QLatin1Char('.') || text.size() - i - 1 < 1 || text.size() - i - 1 > 2) {
        return false;
    }
    std::int64_t cents = 0;
    for (qsizetype k = i + 1; k < text.size(); ++k) {
        if (!isDigit(text[k])) {
            return false;
        }
        cents = cents * 10 + (text[k].unicode() - '0');
    }
    // One decimal counts as tens: "1.5" gives 150.
    cents *= text.size() - i - 1 == 1 ? 10 : 1;
    out.empty = false;
    out.point = negative ? -(units * 100 + cents) : units * 100 + cents;
    // A point before one or two digits cannot be a group separator, which needs three, so the
    // comma reading has no value, as the long way would find.
    out.comma.reset();
    return true;
}

} // namespace

AmountReading readAmount(QStringView text) {
    AmountReading out;
    if (readPlain(text, out)) {
        return out;
    }
    // Blank text stays empty with both readings absent, which callers report as missing.
    if (text.trimmed().isEmpty()) {
        return out;
    }
    out.empty = false;
    const Signed s = peel(text);
    // With a bad sign the text is not empty, but both readings are absent, so callers report "not
    // an amount" rather than "missing".
    if (!s.ok) {
        return out;
    }
    out.point = withSign(cents(s.body, QLatin1Char('.'), true), s.negative);
    out.comma = withSign(cents(s.body, QLatin1Char(','), true), s.negative);
    return out;
}

std::optional<std::int64_t> readOfxAmount(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.sliced(1);
    }
    // A comma anywhere makes it the decimal mark, and there is no grouping: "12,50" and "12.50"
    // both give 1250.
    const QChar decimal = text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    return withSign(cents(text, decimal, false), negative);
}

void DecimalVote::add(const AmountReading& reading) {
    // Only a reading with a single mark votes: "1.234" votes comma, while "42", which reads both
    // ways, does not vote.
    if (reading.point && !reading.comma) {
        ++m_point;
    } else if (reading.comma && !reading.point) {
        ++m_comma;
    }
}

DecimalMark DecimalVote::mark() const {
    // A tie, including no votes at all, goes to the point.
    return m_comma > m_point ? DecimalMark::Comma : DecimalMark::Point;
}

std::optional<std::int64_t> valueOf(const AmountReading& reading, DecimalMark mark) {
    return mark == DecimalMark::Point ? reading.point : reading.comma;
}
