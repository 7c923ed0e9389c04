#pragma once

#include "statement/CsvColumns.h"
#include "statement/CsvPreview.h"

#include <vector>

// A first guess at the columns of a CSV file that no header names, from its
// first records, for a person to check in the mapping step: the first column
// of dates is the date and the first of text the description; of the columns
// of amounts, one is the amount, two an amount and a balance, three a debit,
// a credit and a balance. The rest are skipped.
std::vector<CsvColumn> guessColumns(const CsvPreview& preview);
