#pragma once

#include "reports/ReportColumn.h"

#include <QString>

class BudgetSheet;
struct BudgetDetails;
class RegionalSettings;
class ReportCanvas;

// The Budget Summary Report: every figure is worked out here, at print time,
// from the texts of the budget, by the same conversion rules as the Summary
// totals; only Savings entries take any of the ten frequencies.
namespace BudgetReport {

QString title();

// Category, Description, Per Annum and the main earner's pay-period column.
ColumnSet columns(const BudgetDetails& details);

// The body, from the line under the first heading row. Throws
// ReportAbandoned with the conversion message at the first text it cannot read.
void printBody(ReportCanvas& canvas, const BudgetSheet& sheet, const BudgetDetails& details,
               const RegionalSettings& regional);

} // namespace BudgetReport
