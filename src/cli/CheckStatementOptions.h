#pragma once

#include "statement/StatementCheck.h"

#include <QString>
#include <optional>

namespace Cli {

class CommandLine;

struct CheckStatementRequestRead {
    std::optional<StatementCheckRequest> request;
    QString error; // why the arguments are unusable, naming the option
};

// The check of the check-statement command's parsed arguments. Amounts and
// rates are read with a decimal point, exactly: amounts with at most two
// decimals, rates with at most three.
CheckStatementRequestRead readCheckStatementRequest(const CommandLine& line);

// The option a refused setting came from, for the front of the message:
// "--rate-change '2025-03-01:4.5'" or "--opening-balance".
QString replayOptionOf(const CommandLine& line, const ReplayIssue& issue);

} // namespace Cli
