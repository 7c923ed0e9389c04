#pragma once

#include "statement/StatementOptions.h"

#include <QByteArray>

// A statement exported as QIF: one account's transactions after a
// !Type:Bank or !Type:Oth L line, each ended by a ^ line, with its date (D),
// amount (T, or U), payee (P) and memo (M); the other lines of a transaction
// (N, C, L, A, splits) say nothing the check needs.
StatementRead readQifStatement(const QByteArray& bytes, const StatementOptions& options);
