#pragma once

#include <QString>
#include <cstdint>

class RegionalSettings;

// Reading the loan boxes. A blank box counts as 0 and is never converted.
namespace LoanNumbers {

// The largest amount, payment or total the loan figures may reach. Far above
// any loan, far below where single precision stops holding whole units
// meaningfully; past it a figure is refused, not shown as a meaningless number.
constexpr double kFigureLimit = 1e15;

bool withinLimit(double value); // finite and not above kFigureLimit in magnitude

enum class ReadKind { Ok, NotANumber, TooLarge };

struct FloatRead {
    ReadKind kind = ReadKind::Ok;
    float value = 0;
    QString error; // the conversion error naming the text, or the invalid-values message

    bool ok() const { return kind == ReadKind::Ok; }
};

struct CountRead {
    bool ok = true;
    std::int32_t value = 0;
    QString error;
};

// An amount or rate: money text in the locale's notation, held in single
// precision. Beyond kFigureLimit it is refused with the invalid-values message.
FloatRead readAmount(const QString& text, const RegionalSettings& regional);

// The period box: a whole number.
CountRead readCount(const QString& text);

} // namespace LoanNumbers
