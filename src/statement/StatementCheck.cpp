/*
 * Reads the loan statement, then the offset account's when a path is given, replays them together
 * and folds every way of failing into one StatementCheck. A file that cannot be read stops the
 * check before any replay. The loan file is read first, so its error is the one reported when both
 * files are bad. After replay, an issue with the settings makes the check Invalid. Any other issue
 * is reported as an unreadable file, naming the account, path and line the issue points at.
 */
#include "statement/StatementCheck.h"

#include "statement/StatementReader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Only the file's own name is shown, without its directory: for the loan, "a/b/loan.csv" gives The
// loan statement "loan.csv".
QString statementName(StatementAccount account, const QString& path) {
    return QCoreApplication::translate("StatementCheck", "The %1 statement \"%2\"")
        .arg(account == StatementAccount::Loan
                 ? QCoreApplication::translate("StatementCheck", "loan")
                 : QCoreApplication::translate("StatementCheck", "offset account's"),
             QFileInfo(path).fileName());
}

// Only status, file and message are set. The result keeps its default and issue stays empty.
StatementCheck refusedFile(StatementAccount account, const QString& path,
                           const StatementError& error) {
    StatementCheck check;
    check.status = CheckStatus::Unreadable;
    check.file = account;
    check.message = statementName(account, path) + QStringLiteral(": ") + error.message();
    return check;
}

} // namespace

StatementCheck checkStatements(const StatementCheckRequest& request) {
    // The copy's account is forced to Loan, so the reader treats the file as the loan whatever the
    // request's options say.
    StatementOptions loanOptions = request.loanOptions;
    loanOptions.account = StatementAccount::Loan;
    const StatementRead loan = readStatement(request.loanPath, loanOptions);
    if (!loan.statement) {
        return refusedFile(StatementAccount::Loan, request.loanPath, loan.error);
    }
    std::optional<Statement> offset;
    if (!request.offsetPath.isEmpty()) {
        StatementOptions offsetOptions = request.offsetOptions;
        offsetOptions.account = StatementAccount::Offset;
        StatementRead read = readStatement(request.offsetPath, offsetOptions);
        if (!read.statement) {
            return refusedFile(StatementAccount::Offset, request.offsetPath, read.error);
        }
        offset = std::move(read.statement);
    }
    StatementCheck check;
    check.result = replayStatements(*loan.statement, offset ? &*offset : nullptr, request.settings);
    if (const std::optional<ReplayIssue>& issue = check.result.issue) {
        if (issue->kind == ReplayIssue::Kind::Settings) {
            check.status = CheckStatus::Invalid;
            check.issue = issue;
            check.message = issue->message;
        } else {
            // The whole check is replaced here, so the replay's result is dropped. The issue's
            // line and message are reported as a reading error of the file for the account the
            // issue names.
            check = refusedFile(issue->account,
                                issue->account == StatementAccount::Loan ? request.loanPath
                                                                         : request.offsetPath,
                                StatementError{issue->line, issue->message});
        }
    }
    return check;
}
