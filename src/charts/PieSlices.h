#pragma once

#include "budget/Recalculation.h"
#include "common/Money.h"

#include <QColor>
#include <QList>
#include <QString>

class RegionalSettings;

// Which slices the two pies show, with their values and colours. Pure, so the
// choice of slices is checked without drawing anything.
namespace PieSlices {

struct Slice {
    QString label;
    double value = 0;
    QColor colour; // invalid: the chart's own palette picks one

    friend bool operator==(const Slice&, const Slice&) = default;
};

enum class IncomeView { Comparison, Remaining };

// The income chart's heading for the view chosen under it.
QString incomeHeading(IncomeView view);

// Income against expenses (both yearly). No slices unless income is above 0.
QList<Slice> incomeSlices(Money income, Money expenses, IncomeView view);

// One slice per category, largest first; categories under 3 percent of the
// whole are merged into a last slice "All Others".
QList<Slice> summarySlices(const CategoryDissection& dissection);

// A value as whole units with the regional group separator ("#,##0").
QString wholeUnits(double value, const RegionalSettings& regional);

// What the legend lists for a slice: its value, then its label.
QString legendText(const Slice& slice, const RegionalSettings& regional);

} // namespace PieSlices
