#pragma once

#include "common/DateTexts.h"

#include <QDate>
#include <QLatin1StringView>
#include <QLocale>
#include <QString>
#include <optional>

// The user's regional settings as the program uses them: currency form,
// separators and the short date. Built from a QLocale so tests can name one.
class RegionalSettings {
public:
    static RegionalSettings fromLocale(const QLocale& locale);
    static RegionalSettings fromName(const QString& localeName);
    static RegionalSettings system();

    QString decimalSeparator() const { return m_decimal; }
    QString groupSeparator() const { return m_group; }
    QString currencySymbol() const { return m_symbol; }
    QString shortDateFormat() const { return m_shortDate; }
    const QLocale& locale() const { return m_locale; }

    // Places an already rounded and grouped amount ("1,234.50", no sign) into
    // the positive or negative currency pattern.
    QString currencyForm(const QString& groupedAmount, bool negative) const;

    // Groups integer digits in threes and joins the decimals: ("1234", "50") -> "1,234.50".
    QString groupDigits(const QString& integerDigits, const QString& decimals) const;

    // currencyForm(groupDigits(integerDigits, decimals), negative), made as one string.
    QString currencyText(QLatin1StringView integerDigits, QLatin1StringView decimals,
                         bool negative) const;

    // Short date with a four-digit year, so it reads back without loss.
    QString shortDate(const QDate& date) const;
    // The same texts, for callers that show many dates.
    DateTexts shortDates() const { return DateTexts(m_locale, m_shortDate); }
    std::optional<QDate> readShortDate(const QString& text) const;

private:
    QLocale m_locale;
    QString m_decimal;
    QString m_group;
    QString m_symbol;
    QString m_posPrefix, m_posSuffix;
    QString m_negPrefix, m_negSuffix;
    QString m_shortDate;
};
