#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" come from one place so a test can fix them.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const { return QDate::currentDate(); }
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};
