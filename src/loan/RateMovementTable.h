#pragma once

#include "loan/LoanTypes.h"

#include <QString>
#include <array>
#include <optional>

class RegionalSettings;

// Repayments after interest-rate movements: a header row and 20 rows of a
// quarter point each, up or down from the entered rate.
struct RateMovementTable {
    static constexpr int rowCount = 21; // row 0 holds the headers
    static constexpr int columnCount = 4;
    using Row = std::array<QString, columnCount>;

    std::array<Row, rowCount> cells;
    // The stored figure behind each shown row's "New Payment", so that the
    // rows can be judged without reading their texts back.
    std::array<std::optional<float>, rowCount> newPayments;
    // Why rows stayed blank when that is not plain from the table (no whole
    // payments, figures too large); empty otherwise.
    QString note;

    // Headers in row 0, rows 1 to 20 blank.
    RateMovementTable();
    static Row headers(); // "New Rate", "New Payment", "Change", "Total Interest"
};

RateMovementTable buildRateMovementTable(const LoanTerms& terms, bool ratesIncreasing,
                                         const RegionalSettings& regional);
