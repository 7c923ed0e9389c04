#pragma once

#include "ShotContext.h"

namespace ReportShots {
void printDialogs(ShotContext& context);
void runWindows(ShotContext& context);
// The Budget and Loan report, its whole page in the preview.
void budgetLoanPreview(ShotContext& context);
} // namespace ReportShots
