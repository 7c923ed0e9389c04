#pragma once

#include "charts/PieSlices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class RegionalSettings;

// A chart in words, for a screen reader: built from the figures the chart
// draws, with the numbers as the legend and the axis show them.
namespace ChartWords {

// The title lines that are not empty, then each slice with its value:
// "Expense Summary, For: Ann. Children 13,988; Transport 11,284; All Others 13,520".
QString pie(const QStringList& titleLines, const QList<PieSlices::Slice>& slices,
            const RegionalSettings& regional);

// One line of a line chart: its name, its values and the label of each point.
struct Line {
    QString name;
    const std::vector<float>* values = nullptr;
};

// The title, then each line from its first value to where it ends, with its
// highest value between when that is above both ends: "Loan Repayment
// Projections. Standard Loan from 200,000 on 15/1/2024 to 0 on 15/12/2048".
// `label(k)` names point k.
QString lines(const QString& title, const QList<Line>& shown,
              const std::function<QString(int)>& label, const RegionalSettings& regional);

} // namespace ChartWords
