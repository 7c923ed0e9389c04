#pragma once

#include "statement/StatementOptions.h"

#include <QByteArray>
#include <QString>

// A statement exported as OFX (1.x SGML or 2.x XML), read by the OFX library:
// each transaction's type (INT is interest), date, amount, name and memo, the
// statement's first day and its ledger balance. The file's bytes are those at
// path, for naming lines. When no transaction is of type INT, the interest
// pattern looks at the names and memos, as for the other formats.
StatementRead readOfxStatement(const QString& path, const QByteArray& bytes,
                               const StatementOptions& options);

// The library's time grows with the square of the number of transactions;
// past this many a file is refused at once rather than read for minutes.
constexpr int kMaxOfxTransactions = 10'000;
