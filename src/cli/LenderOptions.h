#pragma once

#include "loan/lender/LenderResult.h"
#include "loan/lender/LenderSettings.h"

#include <QString>
#include <optional>

namespace Cli {

class CommandLine;

struct LenderRequest {
    LenderSettings settings;
    bool csv = false;
};

struct LenderRequestRead {
    std::optional<LenderRequest> request;
    QString error; // why the arguments are unusable, naming the option
};

// The loan of the lender command's parsed arguments: every option read
// exactly, in the notation of --locale.
LenderRequestRead readLenderRequest(const CommandLine& line);

// The option a refused setting came from, for the front of the message:
// "--lump '2025-01-01:100'" or "--interest-only".
QString lenderOptionOf(const CommandLine& line, const LenderIssue& issue);

} // namespace Cli
