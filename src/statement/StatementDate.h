#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <cstdint>

enum class DateOrder { DayFirst, MonthFirst };

// A date as a statement writes it, with or without a time after it (the
// calendar day written is the date). A year first ("2025-01-31",
// "20250131"), a month by its English name ("31 Jan 2025", "Jan 31, 2025")
// and a date read by a given format are dates at once; a numeric date
// ("31/01/2025", "1-31-25", "31.1.2025") waits for the file's order of day
// and month. A two-digit year is 2000 to 2069 or 1970 to 1999.
class WrittenDate {
public:
    static WrittenDate read(QStringView text);
    // By Qt's date format ("dd/MM/yyyy"); a time after the date is allowed.
    static WrittenDate read(QStringView text, const QString& format);

    bool readsAs(DateOrder order) const; // a valid date in that order
    QDate date(DateOrder order) const;   // invalid when it does not read so

private:
    enum class Kind : std::uint8_t { None, Known, Numeric };

    Kind m_kind = Kind::None;
    std::uint8_t m_first = 0; // Numeric: the two numbers before the year
    std::uint8_t m_second = 0;
    std::int32_t m_year = 0;
    QDate m_known;
};

// The order of a file's numeric dates: day first, unless more of them read
// month first than day first.
class DateOrderVote {
public:
    void add(const WrittenDate& date);
    DateOrder order() const;

private:
    std::int64_t m_notDayFirst = 0;
    std::int64_t m_notMonthFirst = 0;
};

// A date format the user gives is usable: Qt reads it and it names a day, a
// month and a year. Returns the reason when it is not, empty otherwise.
QString checkDateFormat(const QString& format);
