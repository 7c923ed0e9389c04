#pragma once

#include "loan/lender/LenderSettings.h"

#include <QDate>
#include <cstdint>

// The lender's dates. A monthly date keeps its first date's day, clamped to
// the last day of a shorter month: from the 31st, 28 or 29 February, 31
// March, 30 April.
namespace LenderCalendar {

// The date k periods after origin (k >= 0).
QDate step(QDate origin, LenderFrequency frequency, std::int64_t k);

// One period after settlement: 7 days, 14 days or one month.
QDate defaultFirstRepayment(QDate settlement, LenderFrequency frequency);

QDate lastDayOfMonth(QDate date);

} // namespace LenderCalendar

// A run of dates walked forward one at a time, as Julian days, so that the
// daily loop compares integers.
class DateSeries {
public:
    enum class Kind { Frequency, MonthEnds };

    // Dates step(origin, frequency, k) for k = firstIndex, firstIndex + 1, ...
    DateSeries(QDate origin, LenderFrequency frequency, std::int64_t firstIndex = 0);
    // The last days of the months, the first one after `after`.
    static DateSeries monthEndsAfter(QDate after);

    std::int64_t next() const { return m_next; } // Julian day of the next date
    void advance();

private:
    DateSeries() = default;

    Kind m_kind = Kind::Frequency;
    QDate m_origin;
    LenderFrequency m_frequency = LenderFrequency::Monthly;
    std::int64_t m_index = 0;
    std::int64_t m_next = 0;
};
