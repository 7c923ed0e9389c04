#pragma once

#include "loan/Affordability.h"
#include "loan/CalculatedLoan.h"
#include "reports/ReportColumn.h"

#include <QList>
#include <QString>

class RegionalSettings;
class ReportCanvas;

// The Budget and Loan report: the Budget and Loan window's figures as they
// stand, and the calculator's rate table with the rows the budget does not
// cover shaded. Nothing is worked out here; the figures come from the loan
// core through the window.
namespace BudgetLoanReport {

struct Content {
    CalculatedLoan loan;
    bool includesLoan = false;
    Affordability::Figures figures;
    QList<int> uncoveredRows; // rows 1 to 20 of the rate table
};

QString title();

// Description and Figure.
ColumnSet columns();

// The body, from the line under the first heading row.
void printBody(ReportCanvas& canvas, const Content& content, const RegionalSettings& regional);

} // namespace BudgetLoanReport
