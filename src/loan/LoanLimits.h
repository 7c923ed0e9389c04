#pragma once

#include <QString>

class RegionalSettings;

// Messages for loans the program refuses to run.
namespace LoanLimits {

// Too many payments: the last one could not be dated.
QString tooLongMessage(const RegionalSettings& regional);

// Figures beyond what single precision holds.
QString tooLargeMessage();

QString badFirstDateMessage();

} // namespace LoanLimits
