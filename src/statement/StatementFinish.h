#pragma once

#include "statement/InterestPattern.h"
#include "statement/StatementTypes.h"

// What every reader does last. The reader hands over the lines in the file's
// order, each amount and balance as the file writes it (a credit positive),
// and, for OFX, the interest lines marked by their type. Here the lines are
// put oldest first, the interest lines found, and amounts and balances
// directed for the account.
struct FinishRequest {
    Statement statement;
    StatementAccount account = StatementAccount::Loan;
    InterestPattern pattern;
    bool interestMarked = false; // the reader marked the interest lines itself
    QString interestSource;      // how interest lines were looked for, for the message
};

StatementRead finishStatement(FinishRequest request);

// Cents as a plain decimal ("-1691.17").
QString centsText(std::int64_t cents);

// A date as the messages write it ("2025-01-31").
QString messageDate(QDate date);

// Why a line holding a NUL character is refused.
QString nulReason();
