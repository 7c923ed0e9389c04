// Any bytes as an OFX statement, through the OFX library (which is not built
// with the sanitizers; what it does with the file is its own, what it hands
// back is checked): a statement or a reason, never a crash or a hang; a
// statement read is replayed as well.
#include "FuzzFile.h"
#include "FuzzStatement.h"
#include "statement/OfxStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The library's time grows with the square of the transactions; the tests
    // read the largest files, the fuzzer spends its time on the many small ones.
    if (size > 256 * 1024) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = writeFuzzFile(data, size, QStringLiteral("statement.ofx"));
    const StatementRead loan = readOfxStatement(path, bytes, fuzzLoanOptions());
    checkStatementRead(loan, StatementAccount::Loan, fuzzLineCount(data, size));
    checkReplay(loan, StatementRead());
    return 0;
}
