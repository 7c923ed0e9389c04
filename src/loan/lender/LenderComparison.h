#pragma once

#include "loan/lender/LenderResult.h"
#include "loan/lender/LenderSettings.h"

#include <optional>

// The same loan as the calculator works it out (amount, rate, period and
// frequency, the first payment one period after settlement), so that the
// lender's schedule can be set beside it. None when the calculator refuses it.
std::optional<DescribedTotals> describedTotals(const LenderSettings& settings);
