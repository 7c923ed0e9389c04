#pragma once

#include "loan/LoanTypes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class RegionalSettings;

// Repayments after interest-rate movements: a header row and 20 rows of a
// quarter point each, up or down from the entered rate.
struct RateMovementTable {
    static constexpr int kRowCount = 21; // row 0 holds the headers
    static constexpr int kColumnCount = 4;
    using Row = std::array<QString, kColumnCount>;

    // The figures behind a shown row, so that the rows can be judged and
    // shown again without reading their texts back.
    struct Movement {
        double ratePercent = 0;
        float payment = 0;
        std::int64_t change = 0; // cents: the new payment less the loan's, as both are shown
        double totalInterest = 0;
    };

    std::array<Row, kRowCount> cells;
    std::array<std::optional<Movement>, kRowCount> movements;
    // Why rows stayed blank when that is not plain from the table (no whole
    // payments, figures too large); empty otherwise.
    QString note;

    // Headers in row 0, rows 1 to 20 blank.
    RateMovementTable();
    static Row headers(); // "New Rate", "New Payment", "Change", "Total Interest"

    // A row's cells with money to the cent and the scientific form beyond
    // `moneyDigits` integer digits (the calculator's grid shows kLabelDigits).
    static Row texts(const Movement& movement, int moneyDigits, const RegionalSettings& regional);
};

RateMovementTable buildRateMovementTable(const LoanTerms& terms, bool ratesIncreasing,
                                         const RegionalSettings& regional);
