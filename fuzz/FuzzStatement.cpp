#include "FuzzStatement.h"

#include "common/TextFile.h"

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

int fuzzLineCount(const std::uint8_t* data, std::size_t size) {
    TextFile::Lines lines(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    int count = 0;
    while (lines.next()) {
        ++count;
    }
    return count;
}
