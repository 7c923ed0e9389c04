// Any bytes as a QIF statement, of a loan and of an offset account: a
// statement or a reason, never a crash or a hang; a statement read is
// replayed as well.
#include "FuzzStatement.h"
#include "statement/QifStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = fuzzLineCount(data, size);
    const StatementRead loan = readQifStatement(bytes, fuzzLoanOptions());
    const StatementRead offset = readQifStatement(bytes, fuzzOffsetOptions(size));
    checkStatementRead(loan, StatementAccount::Loan, lines);
    checkStatementRead(offset, StatementAccount::Offset, lines);
    checkReplay(loan, offset);
    return 0;
}
