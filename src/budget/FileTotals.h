#pragma once

#include "budget/ReadGaps.h"
#include "budget/Recalculation.h"

#include <QString>

class RegionalSettings;

// The totals of a saved budget, the same as readBudgetFile() and then
// recalculate() give, without keeping its rows: one pass over the file for
// the details, then one for each section that has rows.
struct FileTotals {
    QString error; // why the file cannot be read as a budget; no totals then
    RecalcResult result;
    ReadGaps gaps; // what the totals leave out
};

FileTotals fileTotals(const QString& path, const RegionalSettings& regional);
