#pragma once

#include <QDate>

// "Today" comes from one place so a test can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const { return QDate::currentDate(); }
};
