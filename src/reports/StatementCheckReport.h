#pragma once

#include "reports/ReportColumn.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ReportCanvas;

// The Statement Check report: what the Check My Statement window shows, as it
// stood when Print was pressed. The texts come from the window; nothing is
// worked out here.
namespace StatementCheckReport {

struct Row {
    QStringList cells; // in the order of chargeColumns()
    bool flagged = false;
};

struct Content {
    QList<QPair<QString, QString>> facts; // the statements and the settings: what and which
    QString verdict;
    QStringList headings; // of the charges' columns
    QList<Row> rows;
    QStringList totals; // the charges' totals, under their columns
    QString legend;     // what a shaded row means; empty without one
    QString balances;
    QStringList explanations; // of the charges worth a look
};

QString title();

// Description and Detail.
ColumnSet columns();
// The charges: date, from, days, charged, computed, difference, without the
// offset, the rate that gives it and what it looks like.
ColumnSet chargeColumns(const QStringList& headings);

// The body, from the line under the first heading row.
void printBody(ReportCanvas& canvas, const Content& content);

} // namespace StatementCheckReport
