#pragma once

#include "loan/LoanTypes.h"
#include "loan/RateMovementTable.h"

#include <QDate>
#include <QString>

// The loan the calculator last calculated, as the windows and reports that
// follow it read it: its terms, its rate movement table, its first payment
// date, and its period and frequency as the calculator showed them.
struct CalculatedLoan {
    LoanTerms terms;
    RateMovementTable rateTable;
    QDate firstPaymentDate;
    QString period;    // "25 Years", "359 Payments"
    QString frequency; // "Monthly"
};
