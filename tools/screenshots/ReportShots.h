#pragma once

#include "ShotContext.h"

namespace ReportShots {
void printDialogs(ShotContext& context);
void runWindows(ShotContext& context);
} // namespace ReportShots
