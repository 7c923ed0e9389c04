#pragma once

#include "statement/StatementOptions.h"
#include "statement/StatementReplay.h"

#include <QString>
#include <optional>

// Reads a loan statement, and its offset account's when one is given, and
// replays them: what the window's Check and the command both do.
struct StatementCheckRequest {
    QString loanPath;
    StatementOptions loanOptions; // the account is set here
    QString offsetPath;           // empty: no offset account
    StatementOptions offsetOptions;
    ReplaySettings settings;
};

enum class CheckStatus {
    Ok,
    Invalid,   // a setting is refused or missing: `issue` says which
    Unreadable // a file cannot be read or replayed as a statement
};

struct StatementCheck {
    CheckStatus status = CheckStatus::Ok;
    QString message; // why there is no answer, naming the file and line; empty when Ok
    std::optional<ReplayIssue> issue;     // Invalid: the setting at fault
    std::optional<StatementAccount> file; // Unreadable: whose statement
    ReplayResult result;
};

StatementCheck checkStatements(const StatementCheckRequest& request);
