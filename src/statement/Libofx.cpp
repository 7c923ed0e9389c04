#include "statement/Libofx.h"

#include "statement/StderrCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <libofx/libofx.h>
#include <mutex>

namespace {

QString fromLibrary(const char* text) {
    return QString::fromUtf8(text).simplified();
}

int onTransaction(const OfxTransactionData data, void* run) {
    LibofxRun::Transaction t;
    if (data.account_id_valid) {
        t.account = fromLibrary(data.account_id);
    }
    t.interest = data.transactiontype_valid && data.transactiontype == OFX_INT;
    if (data.amount_valid) {
        t.amount = data.amount;
    }
    t.dated = data.date_posted_valid;
    if (data.name_valid) {
        t.name = fromLibrary(data.name);
    }
    if (data.memo_valid) {
        t.memo = fromLibrary(data.memo);
    }
    static_cast<LibofxRun*>(run)->transactions.push_back(std::move(t));
    return 0;
}

int onStatement(const OfxStatementData data, void* run) {
    LibofxRun::Statement s;
    if (data.account_id_valid) {
        s.account = fromLibrary(data.account_id);
    }
    if (data.ledger_balance_valid) {
        s.ledger = data.ledger_balance;
    }
    s.started = data.date_start_valid;
    static_cast<LibofxRun*>(run)->statements.push_back(std::move(s));
    return 0;
}

int onStatus(const OfxStatusData data, void* run) {
    auto* r = static_cast<LibofxRun*>(run);
    if (data.severity_valid && data.severity == OfxStatusData::ERROR && r->serverError.isEmpty()) {
        r->serverError = data.server_message_valid ? fromLibrary(data.server_message)
                         : data.code_valid         ? fromLibrary(data.description)
                                           : QCoreApplication::translate("Libofx", "an error");
    }
    return 0;
}

// The first error the library wrote: "LibOFX ERROR: ...", perhaps with the
// SGML parser's "file:line:column:E: reason" under it, then "(Above message
// occurred on Line N, Column C)".
void readComplaint(const QString& written, LibofxRun& run) {
    const qsizetype at = written.indexOf(QStringLiteral("LibOFX ERROR:"));
    if (at < 0) {
        return;
    }
    qsizetype end = written.indexOf(QStringLiteral("LibOFX "), at + 1);
    const QString block = written.mid(at, end < 0 ? -1 : end - at);
    static const QRegularExpression parser(QStringLiteral(":\\d+:\\d+:E: ([^\\n]*)"));
    static const QRegularExpression position(QStringLiteral("occurred on Line (\\d+)"));
    const QRegularExpressionMatch byParser = parser.match(block);
    if (byParser.hasMatch()) {
        run.complaint = byParser.captured(1).trimmed();
    } else {
        run.complaint = block.section(QLatin1Char('\n'), 0, 0)
                            .mid(QStringLiteral("LibOFX ERROR:").size())
                            .trimmed();
    }
    const QRegularExpressionMatch line = position.match(block);
    if (line.hasMatch()) {
        run.complaintLine = line.captured(1).toInt();
    }
}

} // namespace

LibofxRun runLibofx(const QString& path) {
    // The library keeps its settings in globals and writes to the process's
    // standard error, so runs never overlap.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    ofx_PARSER_msg = false;
    ofx_DEBUG_msg = false;
    ofx_DEBUG1_msg = false;
    ofx_DEBUG2_msg = false;
    ofx_DEBUG3_msg = false;
    ofx_DEBUG4_msg = false;
    ofx_DEBUG5_msg = false;
    ofx_STATUS_msg = false;
    ofx_INFO_msg = false;
    ofx_WARNING_msg = false;
    ofx_ERROR_msg = true;
    ofx_show_position = true;

    LibofxRun run;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, onTransaction, &run);
    ofx_set_statement_cb(context, onStatement, &run);
    ofx_set_status_cb(context, onStatus, &run);
    const QByteArray name = QFile::encodeName(path);
    {
        StderrCapture capture;
        run.status = libofx_proc_file(context, name.constData(), OFX);
        readComplaint(QString::fromUtf8(capture.finish()), run);
    }
    libofx_free_context(context);
    return run;
}
