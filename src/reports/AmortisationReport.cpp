#include "reports/AmortisationReport.h"

#include "common/RegionalSettings.h"
#include "reports/ReportAbandoned.h"
#include "reports/ReportCanvas.h"

#include <QAbstractItemModel>

namespace AmortisationReport {

namespace {

constexpr int kCells = 7;
constexpr double kDaysPerYear = 365.25;
constexpr int kLinesForTheEnd = 4;

QString notADateMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid date").arg(text);
}

} // namespace

QString title() {
    return QStringLiteral("Amortisation Report");
}

ColumnSet columns() {
    return {{1.0, 3.0, CellAlign::Left, QStringLiteral("Date")},
            {4.0, 2.0, CellAlign::Left, QStringLiteral("Number")},
            {6.0, 2.5, CellAlign::Right, QStringLiteral("Payment")},
            {8.5, 2.5, CellAlign::Right, QStringLiteral("Offset")},
            {11.0, 2.5, CellAlign::Right, QStringLiteral("Principal")},
            {13.5, 2.5, CellAlign::Right, QStringLiteral("Interest")},
            {16.0, 2.5, CellAlign::Right, QStringLiteral("Balance")}};
}

ScheduleRows rowsFromModel(const QAbstractItemModel& model) {
    ScheduleRows rows;
    rows.reserve(model.rowCount());
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        cells.reserve(kCells);
        for (int c = 0; c < kCells; ++c) {
            cells << model.data(model.index(r, c), Qt::DisplayRole).toString();
        }
        rows << cells;
    }
    return rows;
}

void printBody(ReportCanvas& canvas, const ScheduleRows& rows, const QDate& firstPaymentDate,
               bool anniversariesOnly, const RegionalSettings& regional) {
    canvas.setFont(QStringLiteral("Arial"), 10);
    canvas.advance();

    // A date with a fraction of a day, as a day number.
    double threshold = static_cast<double>(firstPaymentDate.toJulianDay()) + kDaysPerYear;
    const qsizetype last = rows.size() - 1;
    for (qsizetype r = 0; r <= last; ++r) {
        const QStringList& row = rows.at(r);
        const QString date = row.value(0);
        bool shown = true;
        if (r != 0 && r != last && anniversariesOnly) {
            const auto read = regional.readShortDate(date);
            if (!read) {
                throw ReportAbandoned{notADateMessage(date)};
            }
            shown = static_cast<double>(read->toJulianDay()) >= threshold;
            if (shown) {
                threshold += kDaysPerYear;
            }
        }
        if (date.isEmpty()) {
            continue;
        }
        if (shown) {
            for (int c = 0; c < kCells; ++c) {
                canvas.printCell(row.value(c));
            }
            canvas.advance();
        }
        if (canvas.linesLeft() < kLinesForTheEnd) {
            canvas.newPage();
        }
    }
    canvas.advance();
}

} // namespace AmortisationReport
