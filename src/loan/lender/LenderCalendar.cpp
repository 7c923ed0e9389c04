/*
 * Computes the lender's repayment dates and walks them forward as Julian days. A frequency series
 * works out each date afresh from its origin and index through step(). A month-end series moves
 * from its last date to the end of the following month.
 */
#include "loan/lender/LenderCalendar.h"

namespace LenderCalendar {

QDate step(QDate origin, LenderFrequency frequency, std::int64_t k) {
    switch (frequency) {
    case LenderFrequency::Weekly:
        return origin.addDays(7 * k);
    case LenderFrequency::Fortnightly:
        return origin.addDays(14 * k);
    case LenderFrequency::Monthly:
        break;
    }
    // Always from the origin, so a 31st comes back after a short month; Qt
    // clamps the day to the month's last.
    return origin.addMonths(static_cast<int>(k));
}

QDate defaultFirstRepayment(QDate settlement, LenderFrequency frequency) {
    return step(settlement, frequency, 1);
}

QDate lastDayOfMonth(QDate date) {
    return QDate(date.year(), date.month(), date.daysInMonth());
}

} // namespace LenderCalendar

DateSeries::DateSeries(QDate origin, LenderFrequency frequency, std::int64_t firstIndex)
    : m_origin(origin), m_frequency(frequency), m_index(firstIndex) {
    m_next = LenderCalendar::step(m_origin, m_frequency, m_index).toJulianDay();
}

DateSeries DateSeries::monthEndsAfter(QDate after) {
    DateSeries s;
    s.m_kind = Kind::MonthEnds;
    s.m_origin = LenderCalendar::lastDayOfMonth(after);
    // When `after` is already a month end, the series starts one month later, so its first date is
    // strictly after `after`; 31 January gives the last day of February.
    if (s.m_origin == after) {
        s.m_origin = LenderCalendar::lastDayOfMonth(after.addDays(1));
    }
    s.m_next = s.m_origin.toJulianDay();
    return s;
}

void DateSeries::advance() {
    ++m_index;
    if (m_kind == Kind::MonthEnds) {
        // The day after a month end is the 1st of the next month, and that month's last day is the
        // next date.
        const QDate first = QDate::fromJulianDay(m_next + 1);
        m_next = LenderCalendar::lastDayOfMonth(first).toJulianDay();
        return;
    }
    m_next = LenderCalendar::step(m_origin, m_frequency, m_index).toJulianDay();
}
