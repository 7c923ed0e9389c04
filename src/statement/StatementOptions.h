#pragma once

#include "statement/CsvColumns.h"
#include "statement/InterestPattern.h"
#include "statement/StatementTypes.h"

#include <QString>
#include <optional>

// How to read a statement file.
struct StatementOptions {
    StatementAccount account = StatementAccount::Loan;
    // The columns of a CSV file whose header is not recognised, or that has none.
    std::optional<CsvLayout> columns;
    // Qt's date format for the dates of a CSV or QIF file ("dd/MM/yyyy",
    // checked by checkDateFormat); empty: numeric dates read day first unless
    // only month first reads them.
    QString dateFormat;
    InterestPattern interest;
};

// More lines than any statement has; past it a file is refused rather than
// held in memory.
constexpr int kMaxStatementLines = 250'000;
