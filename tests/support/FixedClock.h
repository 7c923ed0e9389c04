#pragma once

#include "common/Clock.h"

// The one "today" of the tests, so that no result depends on the day a test runs.
class FixedClock : public Clock {
public:
    static QDate defaultDay() { return QDate(2026, 12, 16); }

    explicit FixedClock(QDate day = defaultDay()) : m_day(day) {}
    QDate today() const override { return m_day; }
    QDateTime now() const override { return QDateTime(m_day, QTime(9, 30)); }

private:
    QDate m_day;
};
