/*
 * Reads an OFX statement in stages, each of which can refuse the file with a line and a reason:
 * byte checks and a text scan before the library runs, then the library's own status, then
 * agreement between what it read and what the scan found. Transactions are paired by index with
 * the scan's <STMTTRN> entries, so each takes its line, calendar day and cents from the text as
 * written, and is kept only if the library read the same amount. The ledger balance and start date
 * come the same way from the first statement, and the result goes to finishStatement with the
 * interest pattern.
 */
#include "statement/OfxStatement.h"

#include "statement/Libofx.h"
#include "statement/OfxScan.h"
#include "statement/StatementAmount.h"
#include "statement/StatementFinish.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The calendar day an OFX date writes: its first eight digits (YYYYMMDD),
// whatever time and zone follow.
QDate ofxDay(const QString& text) {
    // Fewer than eight characters, a non-digit among the first eight, or an impossible day such as
    // month 13 all give an invalid date, which the caller refuses.
    if (text.size() < 8) {
        return {};
    }
    for (qsizetype i = 0; i < 8; ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) {
            return {};
        }
    }
    return QDate(text.first(4).toInt(), text.sliced(4, 2).toInt(), text.sliced(6, 2).toInt());
}

// The cents of an amount as written, when the library read it so too.
struct Cents {
    std::optional<std::int64_t> value;
    QString reason;
};

// Refuses a missing written value or a missing library value alike, then a written value
// readOfxAmount rejects, then one the library read differently.
Cents exactCents(const QString& written, std::optional<double> read, const QString& what) {
    if (written.isEmpty() || !read) {
        return {std::nullopt,
                QCoreApplication::translate("OfxStatement", "the %1 is missing.").arg(what)};
    }
    const std::optional<std::int64_t> cents = readOfxAmount(written);
    if (!cents) {
        return {std::nullopt,
                QCoreApplication::translate("OfxStatement",
                                            "\"%1\" is not an OFX amount (digits with a point "
                                            "or a comma before at most two decimals).")
                    .arg(written)};
    }
    // The library's double must lie within half a cent of the written cents: "-12.34" read as
    // -12.34 leaves a gap near 0 and passes, read as -12.3 leaves 4 cents and is refused; NaN and
    // infinity are refused too.
    if (!std::isfinite(*read) || std::fabs(*read * 100.0 - double(*cents)) > 0.5) {
        return {std::nullopt, QCoreApplication::translate(
                                  "OfxStatement", "the OFX library reads the %1 \"%2\" as %3.")
                                  .arg(what, written)
                                  .arg(*read, 0, 'f', 2)};
    }
    return {cents, QString()};
}

QString describe(const LibofxRun::Transaction& t) {
    // Name "Shop" with memo "Card" gives "Shop Card"; an empty or repeated memo gives the name
    // alone, and an empty name gives the memo.
    if (t.memo.isEmpty() || t.memo == t.name) {
        return t.name;
    }
    return t.name.isEmpty() ? t.memo : t.name + QLatin1Char(' ') + t.memo;
}

} // namespace

StatementRead readOfxStatement(const QString& path, const QByteArray& bytes,
                               const StatementOptions& options) {
    // Both byte orders of the UTF-16 mark are refused before the scan.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        return StatementRead::refused(
            0,
            QCoreApplication::translate(
                "OfxStatement", "The OFX file is written in UTF-16, which the OFX library does not "
                                "read. Export it again in UTF-8, or as CSV."));
    }
    const OfxScan scan = scanOfx(bytes);
    if (scan.nulLine > 0) {
        return StatementRead::refused(scan.nulLine, nulReason());
    }
    if (scan.investmentLine > 0) {
        return StatementRead::refused(
            scan.investmentLine,
            QCoreApplication::translate("OfxStatement", "an investment statement starts here; only "
                                                        "bank and loan accounts can be checked."));
    }
    // The count comes from the scan, so an oversized file is refused without running the library.
    if (scan.transactions.size() > size_t(kMaxOfxTransactions)) {
        return StatementRead::refused(
            0,
            QCoreApplication::translate(
                "OfxStatement", "The file holds %1 transactions; the OFX library takes minutes "
                                "over more than %2. Export a shorter period, or the statement as "
                                "CSV.")
                .arg(scan.transactions.size())
                .arg(kMaxOfxTransactions));
    }
    const LibofxRun run = runLibofx(path);
    if (!run.unavailable.isEmpty()) {
        return StatementRead::refused(
            0, QCoreApplication::translate("OfxStatement",
                                           "The OFX library (libofx) cannot be loaded: %1. "
                                           "Export the statement as CSV or QIF instead.")
                   .arg(run.unavailable));
    }
    if (run.status != 0) {
        // The library counts the lines of its own copy, which for OFX 1 starts at <OFX>.
        int line = run.complaintLine > 0 && !scan.xml && scan.ofxLine > 0
                       ? run.complaintLine + scan.ofxLine - 1
                       : run.complaintLine;
        // A line past the end of the file is dropped to 0, meaning no line.
        line = line <= scan.lines ? line : 0;
        QString reason = run.complaint.isEmpty()
                             ? QCoreApplication::translate("OfxStatement",
                                                           "the OFX library cannot read the file.")
                             : QCoreApplication::translate(
                                   "OfxStatement", "the OFX library cannot read the file: %1")
                                   .arg(run.complaint);
        // Only a reason without a line gets a capital, as do the other line-less reasons here.
        if (line == 0) {
            reason[0] = reason[0].toUpper();
        }
        return StatementRead::refused(line, reason);
    }
    if (!run.serverError.isEmpty()) {
        return StatementRead::refused(
            0, QCoreApplication::translate("OfxStatement", "The statement reports an error: %1")
                   .arg(run.serverError));
    }
    // The pairing by index below needs the library and the scan to count the same transactions.
    if (run.transactions.size() != scan.transactions.size()) {
        return StatementRead::refused(
            0, QCoreApplication::translate(
                   "OfxStatement", "The OFX library reads %1 transactions where the file has %2 "
                                   "<STMTTRN> elements.")
                   .arg(run.transactions.size())
                   .arg(scan.transactions.size()));
    }
    Statement statement;
    statement.format = StatementFormat::Ofx;
    statement.lines.reserve(run.transactions.size());
    bool anyInt = false;
    for (size_t i = 0; i < run.transactions.size(); ++i) {
        const LibofxRun::Transaction& t = run.transactions[i];
        const OfxScan::Transaction& written = scan.transactions[i];
        // Every transaction is compared with the first's account, so a second account is caught at
        // its first transaction.
        if (t.account != run.transactions.front().account) {
            return StatementRead::refused(
                written.line,
                QCoreApplication::translate("OfxStatement",
                                            "this transaction is of account %1, those before of "
                                            "account %2: the file mixes two accounts. Export "
                                            "each account to a file of its own.")
                    .arg(t.account, run.transactions.front().account));
        }
        StatementLine line;
        line.line = written.line;
        line.date = ofxDay(written.posted);
        // Both must hold: the library saw a valid DTPOSTED, and the written text's first eight
        // characters make a real day.
        if (!t.dated || !line.date.isValid()) {
            return StatementRead::refused(
                written.line,
                written.posted.isEmpty()
                    ? QCoreApplication::translate("OfxStatement",
                                                  "the date posted (DTPOSTED) is missing.")
                    : QCoreApplication::translate("OfxStatement", "\"%1\" is not an OFX date.")
                          .arg(written.posted));
        }
        const Cents amount = exactCents(written.amount, t.amount,
                                        QCoreApplication::translate("OfxStatement", "amount"));
        if (!amount.value) {
            return StatementRead::refused(written.line, amount.reason);
        }
        line.amount = *amount.value;
        line.description = describe(t);
        line.interest = t.interest;
        anyInt = anyInt || t.interest;
        statement.lines.push_back(std::move(line));
    }
    // All statements must share one account, though only the first's start and ledger are used.
    for (const LibofxRun::Statement& s : run.statements) {
        if (s.account != run.statements.front().account) {
            return StatementRead::refused(
                0, QCoreApplication::translate(
                       "OfxStatement", "The file holds the statements of two accounts, %1 and %2. "
                                       "Export each account to a file of its own.")
                       .arg(run.statements.front().account, s.account));
        }
    }
    if (!run.statements.empty()) {
        const LibofxRun::Statement& s = run.statements.front();
        // The start is kept only when the library also found DTSTART and the written text makes a
        // day.
        if (const QDate start = ofxDay(scan.start); s.started && start.isValid()) {
            statement.start = start;
        }
        if (s.ledger) {
            const Cents ledger =
                exactCents(scan.ledger, s.ledger,
                           QCoreApplication::translate("OfxStatement", "ledger balance"));
            if (!ledger.value) {
                // Refused without a line, since the scan keeps none for the balance.
                return StatementRead::refused(0, ledger.reason);
            }
            statement.ledgerBalance = ledger.value;
            const QDate asOf = ofxDay(scan.ledgerDate);
            if (asOf.isValid()) {
                statement.ledgerDate = asOf;
            }
        }
    }
    FinishRequest request;
    request.statement = std::move(statement);
    request.account = options.account;
    request.pattern = options.interest;
    // anyInt records whether any transaction had type INT; the pattern is passed along with it.
    request.interestMarked = anyInt;
    request.interestSource =
        QCoreApplication::translate(
            "OfxStatement",
            "no transaction is of type INT, and no name or memo matches the interest "
            "pattern \"%1\"")
            .arg(options.interest.text());
    return finishStatement(std::move(request));
}
