#pragma once

#include <QDate>
#include <cstdint>

// The dating of payment k: k periods of 7, 14 or 28 days after the first
// payment date, or k calendar months with the day of the first date cut to
// 28 in February and to 30 in the 30-day months.
class PaymentCalendar {
public:
    PaymentCalendar(QDate firstPaymentDate, std::int32_t daysPerPeriod);

    // The date of payment k. k <= 0 gives the first date (with the day cut by
    // the month rule). Invalid when k lies beyond maxPeriods().
    QDate dateOf(std::int64_t k) const;

    // The largest k whose date is representable (on or before latestDate()).
    std::int64_t maxPeriods() const;

    // The last date any payment may fall on: 31 December 9999.
    static QDate latestDate();

private:
    QDate m_first;
    std::int32_t m_days;
    std::int64_t m_firstJulianDay = 0;
    std::int64_t m_firstMonthIndex = 0; // year * 12 + month - 1
    std::int64_t m_maxPeriods = -1;     // -1: the first date is not usable
};

// Convenience form of PaymentCalendar(first, daysPerPeriod).dateOf(k).
QDate paymentDate(QDate firstPaymentDate, std::int64_t k, std::int32_t daysPerPeriod);
