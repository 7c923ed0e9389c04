#pragma once

#include "reports/ReportColumn.h"

#include <QDate>
#include <QList>
#include <QStringList>

class QAbstractItemModel;
class RegionalSettings;
class ReportCanvas;

// The Amortisation Report prints the schedule's rows as they stand, cell by
// cell: every row, or the opening row, the first payment row on or after each
// anniversary of the first payment date, and the grand-total row. Rows print in regular weight
// throughout, under the bold heading row.
namespace AmortisationReport {

// The schedule's rows as texts: the opening row first, the grand-total row
// last, seven cells each (Date, Number, Payment, Offset, Principal,
// Interest, Balance).
using ScheduleRows = QList<QStringList>;

QString title();
ColumnSet columns();
// The lender's schedule: Date, Event, Amount, Loan Balance, Offset Balance.
ColumnSet lenderColumns();

// Every row of a schedule model, each row's display texts.
ScheduleRows rowsFromModel(const QAbstractItemModel& model);

// The body, from the line under the first heading row. With
// `anniversariesOnly` the payment rows' dates are read back in the short
// date format; one that cannot be read throws ReportAbandoned.
void printBody(ReportCanvas& canvas, const ScheduleRows& rows, const QDate& firstPaymentDate,
               bool anniversariesOnly, const RegionalSettings& regional);

} // namespace AmortisationReport
