#pragma once

#include "statement/StatementOptions.h"

#include <QByteArray>

// A statement exported as CSV: a header line whose names are known (after
// some lines about the account, if any), or the caller's columns for a file
// whose header is not known or that has none. Comma, semicolon or tab.
StatementRead readCsvStatement(const QByteArray& bytes, const StatementOptions& options);
