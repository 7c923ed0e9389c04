#include "common/RegionalSettings.h"

#include <QRegularExpression>

namespace {

// Splits a locale's rendering of the amount 1 into what stands before and after it.
void splitAroundOne(const QString& rendered, const QString& one, QString& prefix, QString& suffix) {
    const qsizetype at = rendered.indexOf(one);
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
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

// Integer digits grouped in threes, then the separator and the decimals, if any.
template <typename Digits>
void appendGrouped(QString& out, Digits integerDigits, Digits decimals, const QString& group,
                   const QString& decimal) {
    const qsizetype n = integerDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += group;
        }
        out += integerDigits.at(i);
    }
    if (!decimals.isEmpty()) {
        out += decimal;
        out += decimals;
    }
}

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale) {
    RegionalSettings s;
    s.m_locale = locale;
    s.m_decimal = locale.decimalPoint();
    s.m_group = locale.groupSeparator();
    s.m_symbol = locale.currencySymbol(QLocale::CurrencySymbol);

    const QString one = QStringLiteral("1") + s.m_decimal + QStringLiteral("00");
    splitAroundOne(locale.toCurrencyString(1.0, s.m_symbol, 2), one, s.m_posPrefix, s.m_posSuffix);
    splitAroundOne(locale.toCurrencyString(-1.0, s.m_symbol, 2), one, s.m_negPrefix, s.m_negSuffix);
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
    QString out;
    appendGrouped(out, QStringView(integerDigits), QStringView(decimals), m_group, m_decimal);
    return out;
}

QString RegionalSettings::currencyText(QLatin1StringView integerDigits, QLatin1StringView decimals,
                                       bool negative) const {
    const QString& prefix = negative ? m_negPrefix : m_posPrefix;
    const QString& suffix = negative ? m_negSuffix : m_posSuffix;
    QString out;
    out.reserve(prefix.size() + integerDigits.size() * (1 + m_group.size()) + m_decimal.size() +
                decimals.size() + suffix.size());
    out += prefix;
    appendGrouped(out, integerDigits, decimals, m_group, m_decimal);
    out += suffix;
    return out;
}

QString RegionalSettings::shortDate(const QDate& date) const {
    return m_locale.toString(date, m_shortDate);
}

std::optional<QDate> RegionalSettings::readShortDate(const QString& text) const {
    const QDate date = m_locale.toDate(text.trimmed(), m_shortDate);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}
