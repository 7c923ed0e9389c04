/*
 * Gives the statement fuzzers their reader options and the checks that turn a broken promise into
 * std::abort, which the fuzzer reports as a crash. A fuzzer counts the input's lines, reads the
 * bytes and hands each StatementRead to checkStatementRead with that count. It then passes the
 * loan and offset reads to checkReplay, which does nothing unless the loan was read.
 */
#include "FuzzStatement.h"

#include "common/TextFile.h"
#include "statement/StatementReplay.h"

#include <cstdlib>

StatementOptions fuzzLoanOptions() {
    return StatementOptions();
}

StatementOptions fuzzOffsetOptions(std::size_t size) {
    StatementOptions options;
    options.account = StatementAccount::Offset;
    options.columns =
        parseColumnList(size % 2 == 0 ? QStringLiteral("date,amount,description,balance")
                                      : QStringLiteral("date,description,debit,credit,balance"))
            .layout;
    options.dateFormat = QStringLiteral("dd/MM/yyyy");
    return options;
}

void checkStatementRead(const StatementRead& read, StatementAccount account, int fileLines) {
    if (!read.statement) {
        // A refusal needs a reason and a line from 0 up to the file's line count; any other line
        // number aborts.
        if (read.error.reason.isEmpty() || read.error.line < 0 || read.error.line > fileLines) {
            std::abort();
        }
        return;
    }
    const Statement& s = *read.statement;
    if (s.lines.empty()) {
        std::abort();
    }
    bool interest = false;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const StatementLine& line = s.lines[i];
        // Neighbouring lines with equal dates pass; only a date earlier than the one before
        // aborts.
        if (!line.date.isValid() || line.line < 1 || line.line > fileLines ||
            (i > 0 && line.date < s.lines[i - 1].date)) {
            std::abort();
        }
        if (line.interest) {
            interest = true;
            if (account == StatementAccount::Loan && line.amount < 0) {
                std::abort();
            }
        }
    }
    if (account == StatementAccount::Loan && !interest) {
        std::abort();
    }
}

void checkReplay(const StatementRead& loan, const StatementRead& offset) {
    if (!loan.statement) {
        return;
    }
    ReplaySettings settings;
    settings.rate = 6125;
    settings.rateChanges = {{QDate(2025, 3, 1), 6375}};
    // Typed when the statement has no balances; from its balances otherwise.
    settings.openingBalance = loan.statement->lines.front().balance
                                  ? std::nullopt
                                  : std::optional<std::int64_t>(500'000'00);
    // The offset is passed as a pointer only when it was read, and as null otherwise.
    const ReplayResult r = replayStatements(
        *loan.statement, offset.statement ? &*offset.statement : nullptr, settings);
    if (!r.ok()) {
        // A refusal must carry a message and no charges at all.
        if (r.issue->message.isEmpty() || !r.charges.empty()) {
            std::abort();
        }
        return;
    }
    std::int64_t charged = 0;
    std::int64_t computed = 0;
    int flagged = 0;
    for (std::size_t i = 0; i < r.charges.size(); ++i) {
        const ReplayCharge& c = r.charges[i];
        // kMaxReplayDays bounds each charge's days; the charged amount is not checked for sign.
        if (c.days < 0 || c.days > kMaxReplayDays || c.computed < 0 || c.withoutOffset < 0 ||
            (c.partial && c.flagged) || (i > 0 && c.date < r.charges[i - 1].date)) {
            std::abort();
        }
        charged += c.charged;
        computed += c.computed;
        flagged += c.flagged ? 1 : 0;
    }
    // The result's totals must equal the sums taken here exactly, and flaggedCount must equal the
    // number of flagged charges.
    if (charged != r.totalCharged || computed != r.totalComputed || flagged != r.flaggedCount) {
        std::abort();
    }
}

int fuzzLineCount(const std::uint8_t* data, std::size_t size) {
    TextFile::Lines lines(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    int count = 0;
    while (lines.next()) {
        ++count;
    }
    return count;
}
