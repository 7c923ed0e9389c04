/*
 * Builds a RegionalSettings from a QLocale once. It keeps the decimal and group separators, the
 * currency symbol, the text before and after the amount in the locale's positive and negative
 * currency forms, and a short date format widened to a four-digit year. The currency pattern comes
 * from rendering 1 and -1 with two decimals and cutting each rendering around the locale's own
 * "1<decimal>00". Amounts are then made by pasting those prefixes and suffixes around digits laid
 * out by Grouping, so no locale formatting runs per amount. Dates are written and read back with
 * the same stored format.
 */
#include "common/RegionalSettings.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Splits a locale's rendering of the amount 1 into what stands before and after it.
void splitAroundOne(const QString& rendered, const QString& one, QString& prefix, QString& suffix) {
    const qsizetype at = rendered.indexOf(one);
    // When the rendering does not contain that text, both parts stay empty and amounts come out
    // with no currency text around them.
    if (at < 0) {
        prefix.clear();
        suffix.clear();
        return;
    }
    prefix = rendered.left(at);
    suffix = rendered.mid(at + one.size());
}

QString fourDigitYear(QString format) {
    // "yy" alone becomes "yyyy"; an existing "yyyy" stays.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    // The lookarounds leave "yyyy" untouched, so the lone "yy" in "dd/MM/yy" becomes "dd/MM/yyyy".
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

// Integer digits grouped in threes, then the separator and the decimals, if any;
// written in place, as this is made for every amount shown.
struct Grouping {
    QStringView group;
    QStringView decimal;

    template <typename Digits> qsizetype size(Digits integerDigits, Digits decimals) const {
        const qsizetype n = integerDigits.size();
        // Example: "1234" with "," and decimals "50" with "." gives 4 + (3/3)*1 + 1 + 2 = 8, the
        // length of "1,234.50"; three digits or fewer get no separator.
        return n + (n > 0 ? (n - 1) / 3 * group.size() : 0) +
               (decimals.isEmpty() ? 0 : decimal.size() + decimals.size());
    }

    template <typename Digits>
    QChar* write(QChar* next, Digits integerDigits, Digits decimals) const {
        const qsizetype n = integerDigits.size();
        for (qsizetype i = 0; i < n; ++i) {
            // A separator goes before digit i when the digits left, n - i, are a multiple of
            // three: for "1234567" that is before i = 1 and i = 4, giving "1,234,567".
            if (i > 0 && (n - i) % 3 == 0) {
                next = std::copy(group.begin(), group.end(), next);
            }
            *next++ = QChar(integerDigits.at(i));
        }
        if (!decimals.isEmpty()) {
            next = std::copy(decimal.begin(), decimal.end(), next);
            for (qsizetype i = 0; i < decimals.size(); ++i) {
                *next++ = QChar(decimals.at(i));
            }
        }
        return next;
    }
};

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale) {
    RegionalSettings s;
    s.m_locale = locale;
    s.m_decimal = locale.decimalPoint();
    s.m_group = locale.groupSeparator();
    s.m_symbol = locale.currencySymbol(QLocale::CurrencySymbol);

    // Built the way toCurrencyString renders one with two decimals, so it can be found inside that
    // rendering.
    const QString one = QStringLiteral("1") + s.m_decimal + QStringLiteral("00");
    splitAroundOne(locale.toCurrencyString(1.0, s.m_symbol, 2), one, s.m_posPrefix, s.m_posSuffix);
    splitAroundOne(locale.toCurrencyString(-1.0, s.m_symbol, 2), one, s.m_negPrefix, s.m_negSuffix);
    // A locale whose negative form equals its positive one would hide the sign, so a minus is put
    // before the positive prefix.
    if (s.m_negPrefix == s.m_posPrefix && s.m_negSuffix == s.m_posSuffix) {
        s.m_negPrefix = QStringLiteral("-") + s.m_posPrefix;
    }
    s.m_shortDate = fourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    return s;
}

RegionalSettings RegionalSettings::fromName(const QString& localeName) {
    return fromLocale(QLocale(localeName));
}

RegionalSettings RegionalSettings::system() {
    return fromLocale(QLocale::system());
}

QString RegionalSettings::currencyForm(const QString& groupedAmount, bool negative) const {
    if (negative) {
        return m_negPrefix + groupedAmount + m_negSuffix;
    }
    return m_posPrefix + groupedAmount + m_posSuffix;
}

QString RegionalSettings::groupDigits(const QString& integerDigits, const QString& decimals) const {
    const Grouping grouping{m_group, m_decimal};
    // The buffer is left uninitialized because size() counts exactly what write() fills; the two
    // must stay in step.
    QString out(grouping.size(QStringView(integerDigits), QStringView(decimals)),
                Qt::Uninitialized);
    grouping.write(out.data(), QStringView(integerDigits), QStringView(decimals));
    return out;
}

QString RegionalSettings::currencyText(QLatin1StringView integerDigits, QLatin1StringView decimals,
                                       bool negative) const {
    const QString& prefix = negative ? m_negPrefix : m_posPrefix;
    const QString& suffix = negative ? m_negSuffix : m_posSuffix;
    const Grouping grouping{m_group, m_decimal};
    // Prefix, grouped digits and suffix are sized together so the result is allocated once.
    QString out(prefix.size() + grouping.size(integerDigits, decimals) + suffix.size(),
                Qt::Uninitialized);
    QChar* next = std::copy(prefix.begin(), prefix.end(), out.data());
    next = grouping.write(next, integerDigits, decimals);
    std::copy(suffix.begin(), suffix.end(), next);
    return out;
}

QString RegionalSettings::shortDate(const QDate& date) const {
    return m_locale.toString(date, m_shortDate);
}

std::optional<QDate> RegionalSettings::readShortDate(const QString& text) const {
    // Surrounding blanks are trimmed; text that does not fit m_shortDate gives no date.
    const QDate date = m_locale.toDate(text.trimmed(), m_shortDate);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}
