/*
 * Dates payment k either by fixed day steps on Julian day numbers or by whole calendar months from
 * a year * 12 + month index. It bounds k so that no date passes 31 December 9999. The constructor
 * validates and precomputes once, and dateOf only reads that state; when the first date is
 * unusable, dateOf gives an invalid date.
 */
#include "loan/PaymentCalendar.h"

#include "loan/LoanTypes.h"

#include <algorithm>

namespace {

// The first date's day, cut to 28 in February and to 30 in the 30-day months.
int cutDay(int day, int month) {
    // Leap years are not considered: a first date on the 29th or later gives the 28th in every
    // February.
    if (month == 2) {
        return std::min(day, 28);
    }
    if (month == 4 || month == 6 || month == 9 || month == 11) {
        return std::min(day, 30);
    }
    return day;
}

bool usable(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date <= PaymentCalendar::latestDate();
}

} // namespace

PaymentCalendar::PaymentCalendar(QDate firstPaymentDate, std::int32_t daysPerPeriod)
    : m_first(firstPaymentDate), m_days(daysPerPeriod) {
    // An unusable first date leaves m_maxPeriods at -1, which makes every dateOf call return an
    // invalid date.
    if (!usable(m_first)) {
        return;
    }
    m_firstJulianDay = m_first.toJulianDay();
    m_firstMonthIndex = std::int64_t(m_first.year()) * 12 + m_first.month() - 1;
    if (m_days > 0) {
        // For weekly steps from a date 70 days before the latest date, the limit is 70 / 7 = 10
        // periods.
        m_maxPeriods = (latestDate().toJulianDay() - m_firstJulianDay) / m_days;
    } else if (m_days == LoanFrequency::kCalendarMonth) {
        // 9999 * 12 + 11 is the index of December 9999, so a first date in January 9999 allows 11
        // more months.
        m_maxPeriods = (std::int64_t(9999) * 12 + 11) - m_firstMonthIndex;
    } else {
        m_maxPeriods = 0; // no step: only the first date itself
    }
}

QDate PaymentCalendar::latestDate() {
    return QDate(9999, 12, 31);
}

std::int64_t PaymentCalendar::maxPeriods() const {
    return m_maxPeriods;
}

QDate PaymentCalendar::dateOf(std::int64_t k) const {
    if (m_maxPeriods < 0 || k > m_maxPeriods) {
        return QDate();
    }
    // A negative k is clamped to 0, so it gives the first date with the month rule applied.
    k = std::max<std::int64_t>(k, 0);
    if (m_days > 0) {
        return QDate::fromJulianDay(m_firstJulianDay + k * m_days);
    }
    if (m_days != LoanFrequency::kCalendarMonth) {
        return m_first;
    }
    const std::int64_t index = m_firstMonthIndex + k;
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    return QDate(year, month, cutDay(m_first.day(), month));
}

QDate paymentDate(QDate firstPaymentDate, std::int64_t k, std::int32_t daysPerPeriod) {
    return PaymentCalendar(firstPaymentDate, daysPerPeriod).dateOf(k);
}
