#pragma once

#include "ShotContext.h"

// Check My Statement: a year of a loan and its offset account checked, two
// charges flagged; the mapping step of a CSV file that names no columns; and
// the report's preview.
namespace StatementShots {
void check(ShotContext& context);
void columns(ShotContext& context);
} // namespace StatementShots
