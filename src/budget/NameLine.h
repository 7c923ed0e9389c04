#pragma once

#include <QString>

// The second line of both chart titles: "For: " and the main earner's first
// name, then " and " and the partner's first name when that is not empty.
// Joined exactly as typed, nothing trimmed.
QString nameLine(const QString& firstName, const QString& partnerFirstName);
