#pragma once

#include "loan/lender/LenderResult.h"
#include "loan/lender/LenderSettings.h"

#include <QString>

// The lender's method, day by day from the settlement date: rate changes,
// the end of the interest-only period, lump sums, offset deposits and
// repayments, then the day's interest accrued on the closing balance less the
// offset, and on a charge day the accrued sum charged. A pure function of the
// settings: it validates them first (an Invalid result names the field) and
// gives up when the loan is not paid off within 1,200 months.
LenderResult computeLenderSchedule(const LenderSettings& settings);

// The warning as a sentence, with the date already in the reader's form.
QString lenderWarningText(const QString& dateText);
