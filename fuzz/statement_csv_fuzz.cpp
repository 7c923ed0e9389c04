// Any bytes as a CSV statement, of a loan by its header and of an offset
// account by given columns: a statement or a reason, never a crash or a hang.
#include "FuzzStatement.h"
#include "statement/CsvStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = fuzzLineCount(data, size);
    checkStatementRead(readCsvStatement(bytes, fuzzLoanOptions()), StatementAccount::Loan, lines);
    checkStatementRead(readCsvStatement(bytes, fuzzOffsetOptions(size)), StatementAccount::Offset,
                       lines);
    return 0;
}
