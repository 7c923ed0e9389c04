// Any bytes as a CSV statement, of a loan by its header and of an offset
// account by given columns: a statement or a reason, never a crash or a hang; a
// statement read is replayed as well.
#include "FuzzStatement.h"
#include "statement/CsvStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = fuzzLineCount(data, size);
    const StatementRead loan = readCsvStatement(bytes, fuzzLoanOptions());
    const StatementRead offset = readCsvStatement(bytes, fuzzOffsetOptions(size));
    checkStatementRead(loan, StatementAccount::Loan, lines);
    checkStatementRead(offset, StatementAccount::Offset, lines);
    checkReplay(loan, offset);
    return 0;
}
