// Any bytes as a QIF statement, of a loan and of an offset account: a
// statement or a reason, never a crash or a hang.
#include "FuzzStatement.h"
#include "statement/QifStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = fuzzLineCount(data, size);
    checkStatementRead(readQifStatement(bytes, fuzzLoanOptions()), StatementAccount::Loan, lines);
    checkStatementRead(readQifStatement(bytes, fuzzOffsetOptions(size)), StatementAccount::Offset,
                       lines);
    return 0;
}
