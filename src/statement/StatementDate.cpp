/*
 * Turns a statement's written date into a WrittenDate, which is either a date settled at once or
 * two numbers waiting for the file's order of day and month. The reader without a format first
 * tries OFX's run-together digits. Otherwise it splits the text into three runs of digits or
 * letters, skipping a leading weekday and allowing a time after. DateOrderVote counts which order
 * each numeric date fails in, and date() then applies the chosen order. checkDateFormat vets a
 * user's format by writing a sample date and reading it back.
 */
#include "statement/StatementDate.h"

#include <QCoreApplication>
#include <array>

namespace {

constexpr std::array<const char16_t*, 12> kMonths = {
    u"january", u"february", u"march",     u"april",   u"may",      u"june",
    u"july",    u"august",   u"september", u"october", u"november", u"december"};
constexpr std::array<const char16_t*, 7> kWeekdays = {
    u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday", u"sunday"};

// A whole name or its first three letters or more ("Sept", "Jan").
bool names(QStringView word, QStringView name) {
    // Needs at least three letters and no more than the whole name: "ma" matches nothing, "mar"
    // and "march" give March, "marchx" fails.
    return word.size() >= 3 && word.size() <= name.size() &&
           name.startsWith(word, Qt::CaseInsensitive);
}

int monthNamed(QStringView word) {
    for (size_t m = 0; m < kMonths.size(); ++m) {
        if (names(word, QStringView(kMonths[m]))) {
            return int(m) + 1;
        }
    }
    return 0;
}

bool isWeekday(QStringView word) {
    for (const char16_t* day : kWeekdays) {
        if (names(word, QStringView(day))) {
            return true;
        }
    }
    return false;
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
           c == QLatin1Char(',') || c == QLatin1Char('\'') || c.isSpace();
}

int numberOf(QStringView digits) {
    int value = 0;
    for (const QChar c : digits) {
        // The caller passes ASCII digits only, so each code minus '0' is the digit's value.
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

int fullYear(QStringView digits) {
    const int year = numberOf(digits);
    if (digits.size() == 4) {
        return year;
    }
    // A two-digit year pivots at 70: "69" gives 2069 and "70" gives 1970. Callers pass only two or
    // four digits.
    return year < 70 ? 2000 + year : 1900 + year;
}

// What may follow a date: a time such as " 10:15", "T10:15:00Z",
// " 9:05:00 AM +1000".
bool isTimeAfter(QStringView rest) {
    if (rest.isEmpty()) {
        return true;
    }
    // A time must start with a blank or a 'T', then have one or two digits and a colon: " 10:15"
    // and "T9:05" pass, " 2025" and "Z" fail.
    if (!(rest.front().isSpace() || rest.front() == QLatin1Char('T'))) {
        return false;
    }
    rest = rest.sliced(1).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && isAsciiDigit(rest[digits])) {
        ++digits;
    }
    return digits >= 1 && digits <= 2 && digits < rest.size() && rest[digits] == QLatin1Char(':');
}

struct Token {
    QStringView text;
    bool number = false;
};

} // namespace

WrittenDate WrittenDate::read(QStringView text) {
    WrittenDate out;
    text = text.trimmed();
    // Year, month and day run together, as OFX writes them ("20250131", "20250131120000").
    if (text.size() >= 8) {
        qsizetype digits = 0;
        while (digits < text.size() && isAsciiDigit(text[digits])) {
            ++digits;
        }
        // 8 digits is the date alone, 12 adds hours and minutes, and 14 adds seconds. Any other
        // count, such as the 4 of "2025-01-31", goes on to the reading by parts. Only the bare
        // 8-digit form checks what follows, so "20250131X" is refused while anything may follow 14
        // digits.
        if (digits == 8 || digits == 12 || digits == 14) {
            const QDate date(numberOf(text.first(4)), numberOf(text.sliced(4, 2)),
                             numberOf(text.sliced(6, 2)));
            if (date.isValid() && (digits > 8 || isTimeAfter(text.sliced(8)))) {
                out.m_kind = Kind::Known;
                out.m_known = date;
            }
            // Returns even when the date is invalid, so a run of 8, 12 or 14 digits is never
            // reread as parts.
            return out;
        }
    }
    std::array<Token, 3> tokens;
    int count = 0;
    qsizetype at = 0;
    while (count < 3 && at < text.size()) {
        const qsizetype start = at;
        const bool number = isAsciiDigit(text[at]);
        while (at < text.size() && (number ? isAsciiDigit(text[at]) : text[at].isLetter())) {
            ++at;
        }
        if (at == start) {
            return out; // neither digits nor letters where a part should start
        }
        const QStringView part = text.sliced(start, at - start);
        // A weekday before the date ("Fri 31 Jan 2025") says nothing more.
        if (!(count == 0 && !number && isWeekday(part))) {
            tokens[size_t(count++)] = Token{part, number};
        }
        if (count == 3) {
            break;
        }
        const qsizetype separatorStart = at;
        // At most two separator characters are taken. "31, Jan" passes, but in "31 - Jan" the
        // third character, a blank, starts no part and the date is refused.
        while (at < text.size() && isSeparator(text[at]) && at - separatorStart < 2) {
            ++at;
        }
        // Every part before the third must be followed by a separator, so "31Jan2025" is refused.
        // After the third part the loop stops at once, leaving the rest for isTimeAfter.
        if (at == separatorStart && at < text.size()) {
            return out;
        }
    }
    // Fewer than three parts, or text after them that is not a time, leaves the date unread: "Jan
    // 2025" and "31/01/2025 abc" both fail.
    if (count < 3 || !isTimeAfter(text.sliced(at))) {
        return out;
    }
    // One letter part means a month by name. None means an all-numeric date. Two or three letter
    // parts are refused below.
    int words = 0;
    int word = -1;
    for (int i = 0; i < 3; ++i) {
        if (!tokens[size_t(i)].number) {
            ++words;
            word = i;
        }
    }
    if (words == 1) {
        const int month = monthNamed(tokens[size_t(word)].text);
        std::array<QStringView, 2> numbers;
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            if (i != word) {
                numbers[size_t(n++)] = tokens[size_t(i)].text;
            }
        }
        // The year has four digits; with none, the later number is the year.
        const int year = numbers[0].size() == 4 ? 0 : 1;
        // "31 Jan 2025" puts "31" and "2025" in numbers, so year is index 1 and the day is "31".
        // "Jan 31, 25" also takes "25" as the year, giving 2025.
        const QStringView day = numbers[size_t(1 - year)];
        if (month == 0 || day.size() > 2 ||
            (numbers[size_t(year)].size() != 4 && numbers[size_t(year)].size() != 2)) {
            return out;
        }
        const QDate date(fullYear(numbers[size_t(year)]), month, numberOf(day));
        if (date.isValid()) {
            out.m_kind = Kind::Known;
            out.m_known = date;
        }
        return out;
    }
    if (words != 0) {
        return out;
    }
    const QStringView a = tokens[0].text;
    const QStringView b = tokens[1].text;
    const QStringView c = tokens[2].text;
    // A four-digit first part is year, month, day ("2025-01-31") and is settled without any vote.
    if (a.size() == 4 && b.size() <= 2 && c.size() <= 2) {
        const QDate date(numberOf(a), numberOf(b), numberOf(c));
        if (date.isValid()) {
            out.m_kind = Kind::Known;
            out.m_known = date;
        }
        return out;
    }
    // "31/01/2025" stores 31 and 1 with the year 2025 until the order is known. Any other shape,
    // such as "123/4/2025", stays None.
    if (a.size() <= 2 && b.size() <= 2 && (c.size() == 4 || c.size() == 2)) {
        out.m_kind = Kind::Numeric;
        out.m_first = std::uint8_t(numberOf(a));
        out.m_second = std::uint8_t(numberOf(b));
        out.m_year = fullYear(c);
    }
    return out;
}

WrittenDate WrittenDate::read(QStringView text, const QString& format) {
    WrittenDate out;
    text = text.trimmed();
    // Qt puts a "yy" year in the 1900s. Dates before 1970 are moved on a century, so "31/01/25"
    // with "dd/MM/yy" gives 2025.
    const bool shortYear = !format.contains(QStringLiteral("yyyy"));
    // The whole text, or the text before a time (cut at a blank or a 'T').
    qsizetype end = text.size();
    // Tries the whole text first, then the text cut at each earlier blank or 'T', up to four
    // tries. "31/01/2025 10:15:00" fails whole and then reads as "31/01/2025".
    for (int tries = 0; end > 0 && tries < 4; ++tries) {
        QDate date = QDate::fromString(text.first(end).toString(), format);
        if (date.isValid()) {
            if (shortYear && date.year() < 1970) {
                date = date.addYears(100);
            }
            out.m_kind = Kind::Known;
            out.m_known = date;
            return out;
        }
        do {
            --end;
        } while (end > 0 && !text[end].isSpace() && text[end] != QLatin1Char('T'));
    }
    return out;
}

bool WrittenDate::readsAs(DateOrder order) const {
    return date(order).isValid();
}

QDate WrittenDate::date(DateOrder order) const {
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Known:
        return m_known;
    case Kind::Numeric:
        break;
    }
    // With 03/04/2025, DayFirst gives 3 April and MonthFirst gives 4 March. A month such as 13
    // gives an invalid QDate, which readsAs reports as false.
    return order == DateOrder::DayFirst ? QDate(m_year, m_second, m_first)
                                        : QDate(m_year, m_first, m_second);
}

void DateOrderVote::add(const WrittenDate& date) {
    // Counts the dates each order cannot read. A Known date adds to neither count, and a None date
    // adds to both.
    m_notDayFirst += date.readsAs(DateOrder::DayFirst) ? 0 : 1;
    m_notMonthFirst += date.readsAs(DateOrder::MonthFirst) ? 0 : 1;
}

DateOrder DateOrderVote::order() const {
    // MonthFirst wins only when fewer dates fail it than fail DayFirst. A tie, including no dates
    // at all, gives DayFirst.
    return m_notMonthFirst < m_notDayFirst ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QString checkDateFormat(const QString& format) {
    const QDate sample(2025, 1, 31);
    const QString written = sample.toString(format);
    const bool hasYear = format.contains(QLatin1Char('y'));
    const bool hasMonth = format.contains(QLatin1Char('M'));
    const bool hasDay = format.contains(QLatin1Char('d'));
    if (format.trimmed().isEmpty() || !hasYear || !hasMonth || !hasDay) {
        return QCoreApplication::translate(
                   "StatementDate",
                   "The date format \"%1\" must name the day (d), the month (M) and "
                   "the year (yy or yyyy), for example dd/MM/yyyy.")
            .arg(format);
    }
    // The sample written with the format must parse back as a valid date under the same format.
    if (QDate::fromString(written, format).isValid() == false) {
        return QCoreApplication::translate(
                   "StatementDate",
                   "The date format \"%1\" does not read back the dates it writes.")
            .arg(format);
    }
    return QString();
}
