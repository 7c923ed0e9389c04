#pragma once

#include "statement/StatementReplay.h"

#include <QString>
#include <QStringList>
#include <string>

// Statements held in memory for the replay's tests, one line a text:
// "2025-01-31 1691.17 =497691.17 i" is a line of 31 January 2025 of 1691.17
// (in the account's direction), its balance after "=" when it has one, and
// "i" for an interest line. Lines are numbered from 2, under a header.
Statement statementOf(const QStringList& lines);

// Each charge as one short text: "2025-01-31 01-01..01-31 31d 1691.17/1691.18
// wo 1691.18 @3.99998": the line's date, the period's first and last day,
// the days replayed, charged/computed, without the offset, then " flagged"
// or " partial" when it is, and the rate that gives the charge after "@".
QStringList describeCharges(const ReplayResult& result);

// "loan 2025-01-10 @3 99000.00 replayed 99500.00"; empty without a mismatch.
QString describeMismatch(const ReplayResult& result);

// A test's name from a case's words.
std::string caseName(const char* words);
