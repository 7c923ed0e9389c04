/*
 * Decides which slices the income and summary pies show, and formats slice values for the legend.
 * incomeSlices sets yearly income against expenses. summarySlices ranks categories by size and
 * folds the small ones into one slice. wholeUnits and legendText write values as whole units with
 * the regional group separator. The functions share no state.
 */
#include "charts/PieSlices.h"

#include "common/RegionalSettings.h"
#include "ui/HouseStyle.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace PieSlices {

namespace {

const QColor kRed(255, 0, 0);

// Categories below this share of the whole go into "All Others".
constexpr double kSmallSlicePercent = 3.0;

} // namespace

QString incomeHeading(IncomeView view) {
    return view == IncomeView::Comparison
               ? QCoreApplication::translate("PieSlices", "Income Vs Expenses")
               : QCoreApplication::translate("PieSlices", "Income Remaining");
}

QList<Slice> incomeSlices(Money income, Money expenses, IncomeView view) {
    QList<Slice> slices;
    // Zero or negative income gives an empty list, so the pie draws no slices.
    if (income.tenThousandths() <= 0) {
        return slices;
    }
    // Differences in long double: both totals may be near the 64-bit limit.
    const long double in = income.units();
    const long double out = expenses.units();
    const bool comparison = view == IncomeView::Comparison;
    // When expenses exceed income, the first slice takes the spending colour. In the Remaining
    // view it is the overspend: income 100 and expenses 130 give Overspent 30 and Expenses 130.
    if (income.tenThousandths() < expenses.tenThousandths()) {
        slices.append(comparison
                          ? Slice{QCoreApplication::translate("PieSlices", "Income"),
                                  static_cast<double>(in), HouseStyle::kSpendingFigure}
                          : Slice{QCoreApplication::translate("PieSlices", "Overspent"),
                                  static_cast<double>(out - in), HouseStyle::kSpendingFigure});
    } else {
        slices.append(comparison ? Slice{QCoreApplication::translate("PieSlices", "Income"),
                                         static_cast<double>(in), HouseStyle::kIncomeFigure}
                                 : Slice{QCoreApplication::translate("PieSlices", "Remaining"),
                                         static_cast<double>(in - out), HouseStyle::kIncomeFigure});
    }
    // Zero or negative expenses add no Expenses slice. Income 100 with expenses 0 gives one slice
    // of 100 in either view.
    if (expenses.tenThousandths() > 0) {
        slices.append(Slice{QCoreApplication::translate("PieSlices", "Expenses"),
                            static_cast<double>(out), kRed});
    }
    return slices;
}

QList<Slice> summarySlices(const CategoryDissection& dissection) {
    // A pie shares out magnitudes, so a negative total takes its size.
    double whole = 0;
    // The whole is a sum of magnitudes. Totals 50, -30 and 2 give 82, and 3 percent of that is
    // 2.46.
    for (const DissectionEntry& c : dissection) {
        whole += std::abs(static_cast<double>(c.total));
    }
    QList<Slice> slices;
    double others = 0;
    bool anyOthers = false;
    for (const DissectionEntry& c : dissection) {
        // The test multiplies instead of dividing, so a zero whole needs no check. An all-zero
        // dissection then gives 0 < 0, which is false, and keeps every category as its own slice.
        // With a whole of 82, the total 2 gives 200 < 246 and joins All Others.
        if (std::abs(static_cast<double>(c.total)) * 100.0 < kSmallSlicePercent * whole) {
            // Signed totals are summed here, so small debits and credits can cancel each other in
            // All Others.
            others += c.total;
            anyOthers = true;
        } else {
            slices.append(Slice{c.category, static_cast<double>(c.total), QColor()});
        }
    }
    // The sort is on signed values, so negative totals fall last among the named slices. A stable
    // sort keeps the dissection's order between equal values.
    std::stable_sort(slices.begin(), slices.end(),
                     [](const Slice& a, const Slice& b) { return a.value > b.value; });
    if (anyOthers) {
        slices.append(
            Slice{QCoreApplication::translate("PieSlices", "All Others"), others, QColor()});
    }
    return slices;
}

QString wholeUnits(double value, const RegionalSettings& regional) {
    // Infinity and NaN come back as QString::number writes them, with no grouping.
    if (!std::isfinite(value)) {
        return QString::number(value);
    }
    const double rounded = std::round(value); // halves away from zero
    // Only the digits of the magnitude are grouped, and the sign is added afterwards. So -1234.6
    // rounds to -1235 and becomes "-" followed by the grouped 1235.
    const QString grouped =
        regional.groupDigits(QString::number(std::abs(rounded), 'f', 0), QString());
    return rounded < 0 ? QStringLiteral("-") + grouped : grouped;
}

QString legendText(const Slice& slice, const RegionalSettings& regional) {
    return wholeUnits(slice.value, regional) + QLatin1Char(' ') + slice.label;
}

} // namespace PieSlices
