/*
 * Puts a pie chart or a line chart into sentences for a screen reader. The title comes first, then
 * a full stop, then one figure for each slice or line, separated by semicolons. Values appear in
 * whole currency units through the regional settings, and the caller's label function names each
 * line point.
 */
#include "charts/ChartWords.h"

#include "common/RegionalSettings.h"

#include <QCoreApplication>
#include <algorithm>

namespace ChartWords {

namespace {

// The lines are trimmed, and empty ones are dropped before joining: "Expense Summary", "For: Ann"
// and "" give "Expense Summary, For: Ann".
QString titleWords(const QStringList& titleLines) {
    QStringList said;
    for (const QString& line : titleLines) {
        if (!line.trimmed().isEmpty()) {
            said << line.trimmed();
        }
    }
    QString title = said.join(QStringLiteral(", "));
    // A name line without a name ("For:") ends the title with nothing to introduce.
    while (title.endsWith(QLatin1Char(':'))) {
        title.chop(1);
    }
    return title;
}

QString withFigures(const QString& title, const QStringList& figures) {
    if (figures.isEmpty()) {
        return title;
    }
    return title + QStringLiteral(". ") + figures.join(QStringLiteral("; "));
}

// This expects non-empty values; lines checks that before calling it.
QString lineWords(const Line& line, const std::function<QString(int)>& label,
                  const RegionalSettings& regional) {
    const std::vector<float>& values = *line.values;
    const auto at = [&](std::size_t point) {
        return QCoreApplication::translate("ChartWords", "%1 on %2")
            .arg(PieSlices::wholeUnits(values[point], regional), label(static_cast<int>(point)));
    };
    // Where the line comes to rest: the first point of the flat run at its end.
    std::size_t rest = values.size() - 1;
    // For the values 5, 3, 0, 0, 0, rest stops at index 2, the first zero of the run.
    while (rest > 0 && values[rest - 1] == values.back()) {
        --rest;
    }
    QString words = QCoreApplication::translate("ChartWords", "%1 from %2").arg(line.name, at(0));
    const auto highest =
        static_cast<std::size_t>(std::max_element(values.begin(), values.end()) - values.begin());
    // The highest value is named only when it lies above both ends, so a line that only falls
    // reports just its start and where it rests.
    if (values[highest] > values.front() && values[highest] > values.back()) {
        words += QCoreApplication::translate("ChartWords", ", highest %1").arg(at(highest));
    }
    // A rest of 0 means the line is flat throughout, so the "to" part is left out.
    if (rest > 0) {
        words += QCoreApplication::translate("ChartWords", " to %1").arg(at(rest));
    }
    return words;
}

} // namespace

QString pie(const QStringList& titleLines, const QList<PieSlices::Slice>& slices,
            const RegionalSettings& regional) {
    QStringList figures;
    for (const PieSlices::Slice& slice : slices) {
        figures << slice.label + QLatin1Char(' ') + PieSlices::wholeUnits(slice.value, regional);
    }
    return withFigures(titleWords(titleLines), figures);
}

QString lines(const QString& title, const QList<Line>& shown,
              const std::function<QString(int)>& label, const RegionalSettings& regional) {
    QStringList figures;
    for (const Line& line : shown) {
        if (line.values != nullptr && !line.values->empty()) {
            figures << lineWords(line, label, regional);
        }
    }
    return withFigures(title, figures);
}

} // namespace ChartWords
