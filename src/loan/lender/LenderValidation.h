#pragma once

#include "loan/lender/LenderResult.h"
#include "loan/lender/LenderSettings.h"

#include <optional>

// The first setting the lender's method cannot run with, in the order of the
// settings, with the field it belongs to and a sentence saying why; none when
// every setting is usable.
std::optional<LenderIssue> validateLender(const LenderSettings& settings);
