#pragma once

#include "ShotContext.h"

// The wizard's entry grids with their pickers open, and the Summary page with
// both pies filled.
namespace ContentShots {
void gridsWithPickers(ShotContext& context);
void summaryWithCharts(ShotContext& context);
} // namespace ContentShots
