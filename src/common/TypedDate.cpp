/*
 * Reads a date the user typed. The text is split into runs of digits and runs of letters, and
 * exactly three parts are needed. With one word, the word must name a month, and the two numbers
 * are a four-digit year and a day in either order. With numbers alone, a leading four-digit part
 * means year, month, day; otherwise the order of d, M and y in the locale's short date format
 * decides. Each failure returns a translated message; dateOf checks the month and the day against
 * that month's length.
 */
#include "common/TypedDate.h"

#include "common/RegionalSettings.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <array>

namespace {

struct Token {
    QString text;
    bool number = false;
};

// Runs of digits and runs of letters; everything else only separates them.
QList<Token> tokens(const QString& text) {
    QList<Token> out;
    for (const QChar c : text) {
        const bool digit = c.isDigit();
        if (!digit && !c.isLetter()) {
            // A separator closes the current token by opening an empty one, but only once per run
            // of separators and never at the start, so "12 / 05" gives "12" and "05".
            if (!out.isEmpty() && !out.last().text.isEmpty()) {
                out.append(Token());
            }
            continue;
        }
        // A switch between digits and letters also starts a token, so "31jan2024" gives "31",
        // "jan" and "2024".
        if (out.isEmpty() || (!out.last().text.isEmpty() && out.last().number != digit)) {
            out.append(Token());
        }
        out.last().text += c;
        out.last().number = digit;
    }
    // A trailing separator leaves an empty token behind, dropped here.
    if (!out.isEmpty() && out.last().text.isEmpty()) {
        out.removeLast();
    }
    return out;
}

int numberOf(const QString& digits) {
    int value = 0;
    for (const QChar c : digits) {
        // digitValue takes the digit's value, so digits that isDigit accepts from other scripts
        // count as well.
        value = value * 10 + c.digitValue();
    }
    return value;
}

QString bare(QString name) {
    // A short name written with closing periods then matches the typed word without them.
    while (name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
    }
    return name;
}

// 1 to 12, or 0: a month's short name, or the start (three letters at least)
// of its long name, in the user's language or in English; it must fit one
// month only.
int monthNamed(const QString& word, const QLocale& locale) {
    int found = 0;
    // The user's locale is searched first, then the C locale for English names; finding the same
    // month in both is no conflict.
    for (const QLocale& names : {locale, QLocale::c()}) {
        for (int m = 1; m <= 12; ++m) {
            const bool shortName =
                word.compare(bare(names.monthName(m, QLocale::ShortFormat)), Qt::CaseInsensitive) ==
                    0 ||
                word.compare(bare(names.standaloneMonthName(m, QLocale::ShortFormat)),
                             Qt::CaseInsensitive) == 0;
            const bool longStart =
                word.size() >= 3 &&
                (names.monthName(m).startsWith(word, Qt::CaseInsensitive) ||
                 names.standaloneMonthName(m).startsWith(word, Qt::CaseInsensitive));
            if (shortName || longStart) {
                // A word that fits two different months gives 0 at once.
                if (found != 0 && found != m) {
                    return 0;
                }
                found = m;
            }
        }
    }
    return found;
}

enum Field { Day, Month, Year };

// The order of day, month and year in the locale's short date format.
std::array<Field, 3> fieldOrder(const QString& format) {
    // Example: "dd.MM.yyyy" sorts to Day, Month, Year and "M/d/yyyy" to Month, Day, Year.
    std::array<std::pair<qsizetype, Field>, 3> at{{{format.indexOf(QLatin1Char('d')), Day},
                                                   {format.indexOf(QLatin1Char('M')), Month},
                                                   {format.indexOf(QLatin1Char('y')), Year}}};
    std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return {at[0].second, at[1].second, at[2].second};
}

bool isYear(const Token& t) {
    return t.number && t.text.size() == 4;
}
bool isDayOrMonth(const Token& t) {
    return t.number && t.text.size() <= 2;
}

QString notADate(const QString& text, const QString& why) {
    return QCoreApplication::translate("TypedDate", "'%1' is not a date: %2")
        .arg(text.trimmed(), why);
}

// What to type instead, in the user's own forms.
TypedDateRead unreadable(const QString& text, const RegionalSettings& regional) {
    // The day 31 is above 12, so the example's short form shows plainly which place is the day and
    // which the month.
    const QDate example(2024, 1, 31);
    const QString named = QStringLiteral("%1 %2 %3")
                              .arg(example.day())
                              .arg(regional.locale().monthName(1, QLocale::ShortFormat))
                              .arg(example.year());
    return {std::nullopt,
            notADate(text, QCoreApplication::translate("TypedDate", "type it as %1 or %2")
                               .arg(regional.shortDate(example), named))};
}

TypedDateRead dateOf(const QString& text, int year, int month, int day,
                     const RegionalSettings& regional) {
    if (month < 1 || month > 12) {
        return {
            std::nullopt,
            notADate(text,
                     QCoreApplication::translate("TypedDate", "there is no month %1").arg(month))};
    }
    const QDate first(year, month, 1);
    // QDate rejects year 0, so such a year is reported as "no day". For "29 Feb 2023", February
    // 2023 is valid but has 28 days, so the message says so.
    if (day < 1 || !first.isValid() || day > first.daysInMonth()) {
        return {
            std::nullopt,
            notADate(text,
                     day < 1 || !first.isValid()
                         ? QCoreApplication::translate("TypedDate", "there is no day %1").arg(day)
                         : QCoreApplication::translate("TypedDate", "%1 %2 has %3 days")
                               .arg(regional.locale().standaloneMonthName(month))
                               .arg(year)
                               .arg(first.daysInMonth()))};
    }
    return {QDate(year, month, day), QString()};
}

// Three parts, at most one of them a month's name, that would be a date but
// for a year of fewer digits.
bool shortYear(const QList<Token>& parts) {
    const auto words =
        std::count_if(parts.begin(), parts.end(), [](const Token& t) { return !t.number; });
    // Example: "31/1/24" and "31 Jan 24" both qualify and get the four-digit hint, because this
    // check comes before the general one.
    return parts.size() == 3 && words <= 1 &&
           std::all_of(parts.begin(), parts.end(),
                       [](const Token& t) { return !t.number || t.text.size() <= 2; });
}

} // namespace

TypedDateRead readTypedDate(const QString& text, const RegionalSettings& regional) {
    const QList<Token> parts = tokens(text);
    if (shortYear(parts)) {
        return {std::nullopt, notADate(text, QCoreApplication::translate(
                                                 "TypedDate", "type the year with four digits"))};
    }
    if (parts.size() != 3) {
        return unreadable(text, regional);
    }
    qsizetype words = 0;
    qsizetype word = -1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts.at(i).number) {
            ++words;
            word = i;
        }
    }
    if (words == 1) {
        const int month = monthNamed(parts.at(word).text, regional.locale());
        QList<Token> numbers = parts;
        numbers.removeAt(word);
        // Whichever of the two numbers is the year, the other is the day.
        const qsizetype year = isYear(numbers.at(0)) ? 0 : 1;
        const Token& day = numbers.at(1 - year);
        if (month == 0 || !isYear(numbers.at(year)) || !isDayOrMonth(day)) {
            return unreadable(text, regional);
        }
        return dateOf(text, numberOf(numbers.at(year).text), month, numberOf(day.text), regional);
    }
    if (words != 0) {
        return unreadable(text, regional);
    }
    // A four-digit first part means year, month, day whatever the locale, as in "2024-01-31".
    const std::array<Field, 3> order = isYear(parts.at(0)) ? std::array<Field, 3>{Year, Month, Day}
                                                           : fieldOrder(regional.shortDateFormat());
    std::array<int, 3> value{};
    for (qsizetype i = 0; i < 3; ++i) {
        const Token& t = parts.at(i);
        const bool fits = order[size_t(i)] == Year ? isYear(t) : isDayOrMonth(t);
        if (!fits) {
            return unreadable(text, regional);
        }
        // The values are stored by Field, so the order typed does not matter to dateOf.
        value[order[size_t(i)]] = numberOf(t.text);
    }
    return dateOf(text, value[Year], value[Month], value[Day], regional);
}
