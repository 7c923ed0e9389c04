#pragma once

#include "loan/LoanTypes.h"

#include <QString>

// The period box's number when the user switches its unit: years become
// years x payments per year, payments become whole years (truncated).
struct PeriodText {
    bool ok = true;
    QString text;  // the box's new text, when ok
    QString error; // the conversion error naming the text, when not ok
};

// An empty box stays empty; the same unit leaves the text as it is.
PeriodText convertPeriodText(const QString& periodText, PeriodUnit from, PeriodUnit to,
                             int frequencyIndex);
