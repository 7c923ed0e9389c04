#pragma once

#include "loan/lender/LenderResult.h"
#include "statement/StatementReplay.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// Statements as a bank would export them for a loan worked out by the
// lender's method: the schedule's dated events up to a day, the loan's
// interest, repayments, extras and lump sums on one statement and the offset
// deposits on the other.
struct BankLine {
    QDate date;
    QString description;
    std::int64_t amount = 0;  // cents; for the loan, interest increases what is owed
    std::int64_t balance = 0; // after the line: owed, or held in the offset
    bool interest = false;
};

struct BankStatements {
    std::vector<BankLine> loan;
    std::vector<BankLine> offset;
    QDate start; // the settlement date, the statements' first day
};

// The events of `schedule` dated up to `until`. With `dating` DayAfter each
// interest line is dated the day after the day it was charged.
BankStatements bankStatements(const LenderResult& schedule, QDate settlement, QDate until,
                              InterestDating dating = InterestDating::PeriodEnd);

// Each line's balance again from the one before it: for statements whose
// lines were changed.
void rebalance(std::vector<BankLine>& lines, std::int64_t opening);

enum class ExportForm {
    Csv,            // Date,Description,Amount,Balance; what is owed negative
    CsvNewestFirst, // Date,Description,Debit,Credit,Balance, newest line first
    Qif,            // no balances
    Ofx             // its start date and ledger balance, interest as type INT
};

// The file's bytes for a loan statement (`loan`) or an offset account's.
QByteArray exportStatement(const std::vector<BankLine>& lines, ExportForm form, bool loan,
                           QDate start);
