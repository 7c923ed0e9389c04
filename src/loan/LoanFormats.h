#pragma once

#include <QString>

class RegionalSettings;

// Texts of loan figures. Values arrive as the stored single-precision figure
// (or a double computed from such figures) and are rounded half away from zero.

// A solved amount or payment in its box: 7 significant digits, then exactly two
// decimals; locale decimal separator, no symbol, no grouping; 1.234568E7 form
// beyond 7 integer digits.
QString BoxAmountFormat(double value, const RegionalSettings& regional);

// Money labels (total interest, rate table, features labels): money display with precision 7.
QString MoneyLabelFormat(double value, const RegionalSettings& regional);

// An interest rate: at most 5 significant digits, exactly 3 decimals, then "%".
QString RateTextFormat(double percent, const RegionalSettings& regional);

// Amortisation schedule money cells: money display with precision 9.
QString ScheduleMoneyFormat(double value, const RegionalSettings& regional);

// The shortest text that reads back to the same single-precision value, in
// the locale's notation (5.35 rather than 5.34999990463257).
QString ShortestFloatText(float value, const RegionalSettings& regional);
