/*
 * Turns a schedule model into rows of display texts and prints them on a ReportCanvas under seven
 * columns, or the lender's five. printBody walks the rows in order and keeps the next anniversary
 * of the first payment date as it goes. With anniversariesOnly it prints the opening row, the
 * grand-total row and the first row on or after each anniversary, reading the dates back through
 * RegionalSettings.
 */
#include "reports/AmortisationReport.h"

#include "common/RegionalSettings.h"
#include "loan/lender/LenderTexts.h"
#include "reports/ReportAbandoned.h"
#include "reports/ReportCanvas.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace AmortisationReport {

namespace {

// A page with fewer lines left than this gets a new page.
constexpr int kLinesForTheEnd = 4;

// The calendar anniversary of the first payment date, `years` on. A 29
// February falls on the 28th, as February's payments do.
QDate anniversaryOf(const QDate& first, int years) {
    const QDate date = first.addYears(years);
    return date.month() == 2 && date.day() == 29 ? date.addDays(-1) : date;
}

QString notADateMessage(const QString& text) {
    return QCoreApplication::translate("AmortisationReport", "'%1' is not a valid date").arg(text);
}

} // namespace

QString title() {
    return QCoreApplication::translate("AmortisationReport", "Amortisation Report");
}

// Each column starts where the one before ends: Date at 1.0 and 3.0 wide puts Number at 4.0, and
// Balance ends at 18.5.
ColumnSet columns() {
    return {
        {1.0, 3.0, CellAlign::Left, QCoreApplication::translate("AmortisationReport", "Date")},
        {4.0, 2.0, CellAlign::Left, QCoreApplication::translate("AmortisationReport", "Number")},
        {6.0, 2.5, CellAlign::Right, QCoreApplication::translate("AmortisationReport", "Payment")},
        {8.5, 2.5, CellAlign::Right, QCoreApplication::translate("AmortisationReport", "Offset")},
        {11.0, 2.5, CellAlign::Right,
         QCoreApplication::translate("AmortisationReport", "Principal")},
        {13.5, 2.5, CellAlign::Right,
         QCoreApplication::translate("AmortisationReport", "Interest")},
        {16.0, 2.5, CellAlign::Right,
         QCoreApplication::translate("AmortisationReport", "Balance")}};
}

// Takes the first five headers by position.
ColumnSet lenderColumns() {
    const QStringList headers = LenderTexts::headers();
    return {{1.0, 2.5, CellAlign::Left, headers.at(0)},
            {3.5, 4.5, CellAlign::Left, headers.at(1)},
            {8.0, 3.5, CellAlign::Right, headers.at(2)},
            {11.5, 3.5, CellAlign::Right, headers.at(3)},
            {15.0, 3.5, CellAlign::Right, headers.at(4)}};
}

ScheduleRows rowsFromModel(const QAbstractItemModel& model) {
    ScheduleRows rows;
    rows.reserve(model.rowCount());
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        const int cellCount = model.columnCount();
        cells.reserve(cellCount);
        for (int c = 0; c < cellCount; ++c) {
            // A cell with no display data reads as an empty text.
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

    int years = 1;
    QDate anniversary = anniversaryOf(firstPaymentDate, years);
    // With no rows, last is -1 and nothing prints. The first and last rows are never filtered by
    // date.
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
            // An invalid first payment date keeps every anniversary invalid, so no middle row
            // shows and the loop below stops at once.
            shown = anniversary.isValid() && *read >= anniversary;
            // One row for each anniversary, however far past it the row lies.
            while (anniversary.isValid() && *read >= anniversary) {
                // A row that lies past both the second and third anniversaries prints once, and
                // the next anniversary becomes the fourth.
                anniversary = anniversaryOf(firstPaymentDate, ++years);
            }
        }
        // A row with no date prints nothing, though a middle one has already had its date read.
        if (date.isEmpty()) {
            continue;
        }
        if (shown) {
            for (const QString& cell : row) {
                canvas.printCell(cell);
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
