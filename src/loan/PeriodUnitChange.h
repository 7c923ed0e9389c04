#pragma once

#include "common/Result.h"
#include "loan/LoanTypes.h"

#include <QString>

// The period box's number when the user switches its unit: years become
// years x payments per year, payments become whole years (truncated).
// The box's new text, or the conversion error naming the text.
using PeriodText = Result<QString>;

// An empty box stays empty; the same unit leaves the text as it is.
PeriodText convertPeriodText(const QString& periodText, PeriodUnit from, PeriodUnit to,
                             int frequencyIndex);
