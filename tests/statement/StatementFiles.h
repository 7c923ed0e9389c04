#pragma once

#include "statement/StatementOptions.h"
#include "support/QStringPrinting.h"
#include "support/TempDataDir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A fixture of tests/statement/files.
QString statementFixture(const QString& name);

// Options for a loan statement, or an offset one, with the user's columns
// and date format when given.
StatementOptions statementOptions(StatementAccount account = StatementAccount::Loan,
                                  const QString& columns = QString(),
                                  const QString& dateFormat = QString());

// Each line as one short text, "2025-01-31 1691.17 =497691.17 interest @7"
// (amount, balance after "=", "interest" for an interest line, "@" the line
// in the file), so that a test compares whole statements at a glance.
QStringList describeLines(const Statement& statement);

// Writes the bytes to a file of that name in the directory and reads it.
StatementRead readWritten(const TempDataDir& dir, const QString& name, const QByteArray& bytes,
                          const StatementOptions& options = statementOptions());
