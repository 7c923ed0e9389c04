#pragma once

#include "statement/StatementReplay.h"

#include <QString>
#include <QStringList>

class RegionalSettings;

// The replay's charges as rows of texts, as the Check My Statement window's
// grid shows them and its report prints them.
namespace StatementChargeRows {

enum Column {
    Date,
    From,
    Days,
    Charged,
    Computed,
    Difference,
    WithoutOffset,
    Rate,
    Note,
    ColumnCount
};

// "Date", "From", "Days", "Charged", ...
QStringList headings();

// The cells of one charge, in the order of the columns.
QStringList cells(const ReplayCharge& charge, std::int64_t tolerance,
                  const RegionalSettings& regional);

} // namespace StatementChargeRows
