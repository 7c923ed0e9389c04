#pragma once

#include <QDate>
#include <QString>
#include <optional>

class RegionalSettings;

// A date as a person types it into a date box: the locale's short date
// ("31/1/2024" in Australia), with any separators ("31-1-2024", "31 1 2024"),
// the month by its name or the start of it ("31 Jan 2024", "January 31,
// 2024"), or the year first ("2024-01-31"). The year has four digits; a day
// that its month does not have is no date.
struct TypedDateRead {
    std::optional<QDate> date;
    QString problem; // when there is no date: why, in a sentence naming the text
};
TypedDateRead readTypedDate(const QString& text, const RegionalSettings& regional);
