#pragma once

#include <QString>
#include <cstdint>

class RegionalSettings;

// Texts of loan figures. Values arrive as the stored single-precision figure
// (or a double computed from such figures); money is shown to the cent of that
// value, rounded half away from zero.

// Integer digits beyond which label and schedule money takes the scientific form.
constexpr int kLabelDigits = 7;
constexpr int kScheduleDigits = 9;

// A solved amount or payment in its box: two decimals; locale decimal
// separator, no symbol, no grouping; 1.234568E7 form beyond 7 integer digits.
QString BoxAmountFormat(double value, const RegionalSettings& regional);

// Money labels (total interest, rate table, features labels): money to the
// cent, the scientific form beyond 7 integer digits.
QString MoneyLabelFormat(double value, const RegionalSettings& regional);
// A label figure already counted in cents (a sum or difference of figures shown).
QString MoneyLabelCentsFormat(std::int64_t cents, const RegionalSettings& regional);

// An interest rate: at most 5 significant digits, exactly 3 decimals, then "%".
QString RateTextFormat(double percent, const RegionalSettings& regional);

// Amortisation schedule money cells: money to the cent, the scientific form
// beyond 9 integer digits.
QString ScheduleMoneyFormat(double value, const RegionalSettings& regional);
// A schedule figure already counted in cents (a total of shown cells).
QString ScheduleCentsFormat(std::int64_t cents, const RegionalSettings& regional);

// The shortest text that reads back to the same single-precision value, in
// the locale's notation (5.35 rather than 5.34999990463257).
QString ShortestFloatText(float value, const RegionalSettings& regional);
