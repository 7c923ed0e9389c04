#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Whose statement a file is. A loan's amounts are turned so that interest
// increases what is owed; an offset account's are read as written, so that a
// deposit increases the offset balance.
enum class StatementAccount { Loan, Offset };

enum class StatementFormat { Csv, Ofx, Qif };

// One transaction of a statement, money in whole cents.
struct StatementLine {
    QDate date;
    QString description;
    std::int64_t amount = 0; // in the account's direction (see StatementAccount)
    std::optional<std::int64_t>
        balance; // after this line, so that it is the one before plus amount
    bool interest = false;
    int line = 0; // where the transaction starts in the file, from 1
};

struct Statement {
    StatementFormat format = StatementFormat::Csv;
    std::vector<StatementLine> lines; // oldest first
    bool newestFirst = false;         // the file listed them newest first
    std::optional<QDate> start;       // OFX: the first day the statement covers
    std::optional<std::int64_t>
        ledgerBalance; // OFX: the balance it closes with, directed as the lines
    std::optional<QDate> ledgerDate;
    // +1 or -1: each balance (and the ledger balance) as the file writes it
    // is this times the balance held here.
    int writtenBalanceSign = 1;
};

// Why a file is not read as a statement: the line at fault (0 when it is the
// file as a whole) and the reason.
struct StatementError {
    int line = 0;
    QString reason;

    // "Line 7: ..." or the reason alone.
    QString message() const;
};

struct StatementRead {
    std::optional<Statement> statement; // no value when the file was refused
    StatementError error;

    static StatementRead refused(int line, const QString& reason) {
        return {std::nullopt, StatementError{line, reason}};
    }
};
