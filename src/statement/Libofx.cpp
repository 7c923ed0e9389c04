/*
 * Loads the OFX library on first use, looking up its functions and message switches by name, and
 * runs it over a file under a process-wide lock. Callbacks copy each transaction, statement and
 * ERROR status from the library's structures into the LibofxRun passed as their context pointer.
 * During the parse standard error is captured, and readComplaint takes the first error message and
 * its line out of it. Each library name is loaded once and cached, a failed load included.
 */
#include "statement/Libofx.h"

#include "common/LoadedLibrary.h"
#include "statement/StderrCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <libofx/libofx.h>
#include <map>
#include <mutex>
#include <string_view>

namespace {

// The library and what it brings (an SGML parser) weigh more than a
// megabyte of memory, and most runs never read an OFX file: it is loaded on
// the first one.
struct Library {
    decltype(&::libofx_get_new_context) newContext = nullptr;
    decltype(&::libofx_free_context) freeContext = nullptr;
    decltype(&::ofx_set_transaction_cb) setTransactionCallback = nullptr;
    decltype(&::ofx_set_statement_cb) setStatementCallback = nullptr;
    decltype(&::ofx_set_status_cb) setStatusCallback = nullptr;
    decltype(&::libofx_proc_file) processFile = nullptr;
    // The switches of its messages, which it keeps in globals.
    std::map<const char*, int*> messages;
    int* showPosition = nullptr;
    QString error; // why it could not be loaded; empty when everything was found
};

// runLibofx turns every one of these off except ofx_ERROR_msg before each run, so only errors
// reach standard error for readComplaint.
const char* const kMessageSwitches[] = {"ofx_PARSER_msg",  "ofx_DEBUG_msg",  "ofx_DEBUG1_msg",
                                        "ofx_DEBUG2_msg",  "ofx_DEBUG3_msg", "ofx_DEBUG4_msg",
                                        "ofx_DEBUG5_msg",  "ofx_STATUS_msg", "ofx_INFO_msg",
                                        "ofx_WARNING_msg", "ofx_ERROR_msg"};

Library load(const QString& name) {
    Library l;
    LoadedLibrary library(name, 7);
    library.resolve("libofx_get_new_context", l.newContext);
    library.resolve("libofx_free_context", l.freeContext);
    library.resolve("ofx_set_transaction_cb", l.setTransactionCallback);
    library.resolve("ofx_set_statement_cb", l.setStatementCallback);
    library.resolve("ofx_set_status_cb", l.setStatusCallback);
    library.resolve("libofx_proc_file", l.processFile);
    for (const char* name : kMessageSwitches) {
        library.resolve(name, l.messages[name]);
    }
    library.resolve("ofx_show_position", l.showPosition);
    // runLibofx calls nothing in a library whose error is not empty and reports that error as the
    // reason it is unavailable.
    l.error = library.error();
    return l;
}

QString fromLibrary(const char* text) {
    return QString::fromUtf8(text).simplified();
}

int onTransaction(const OfxTransactionData data, void* run) {
    LibofxRun::Transaction t;
    if (data.account_id_valid) {
        t.account = fromLibrary(data.account_id);
    }
    // A field the library marks invalid stays empty or false, so readOfxStatement can tell a
    // missing amount or date from a zero one.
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
    // Kept in the library's order; readOfxStatement pairs them by index with the scanned <STMTTRN>
    // elements.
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
    // Only the first ERROR status is kept, worded by the server's message, else the code's
    // description, else a plain phrase.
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
    // The block runs to the next message starting with "LibOFX " or to the end, so a later
    // message's reason or line is not taken.
    qsizetype end = written.indexOf(QStringLiteral("LibOFX "), at + 1);
    const QString block = written.mid(at, end < 0 ? -1 : end - at);
    static const QRegularExpression parser(QStringLiteral(":\\d+:\\d+:E: ([^\\n]*)"));
    static const QRegularExpression position(QStringLiteral("occurred on Line (\\d+)"));
    const QRegularExpressionMatch byParser = parser.match(block);
    // The SGML parser's reason is taken when present; otherwise the block's first line after the
    // prefix, so "LibOFX ERROR: Unexpected end" gives "Unexpected end".
    if (byParser.hasMatch()) {
        run.complaint = byParser.captured(1).trimmed();
    } else {
        run.complaint = block.section(QLatin1Char('\n'), 0, 0)
                            .mid(QStringLiteral("LibOFX ERROR:").size())
                            .trimmed();
    }
    const QRegularExpressionMatch line = position.match(block);
    if (line.hasMatch()) {
        // This counts as the library does; readOfxStatement shifts it for OFX 1 files.
        run.complaintLine = line.captured(1).toInt();
    }
}

} // namespace

LibofxRun runLibofx(const QString& path, const QString& libraryName) {
    // The library keeps its settings in globals and writes to the process's
    // standard error, so runs never overlap.
    static std::mutex oneAtATime;
    // The lock is held through loading, setting the switches and the whole parse.
    const std::lock_guard<std::mutex> lock(oneAtATime);
    static std::map<QString, Library> loaded;
    auto found = loaded.find(libraryName);
    if (found == loaded.end()) {
        // A library that fails to load is cached too, with its error, so it is not tried again.
        found = loaded.emplace(libraryName, load(libraryName)).first;
    }
    const Library& ofx = found->second;
    LibofxRun run;
    if (!ofx.error.isEmpty()) {
        run.unavailable = ofx.error;
        return run;
    }
    // The switches are the library's globals, so they are set on every run, not only after
    // loading.
    for (const auto& [name, on] : ofx.messages) {
        *on = std::string_view(name) == "ofx_ERROR_msg";
    }
    *ofx.showPosition = true;

    // Each callback gets &run as its context pointer, which stays valid because run lives until
    // after the parse returns.
    LibofxContextPtr context = ofx.newContext();
    ofx.setTransactionCallback(context, onTransaction, &run);
    ofx.setStatementCallback(context, onStatement, &run);
    ofx.setStatusCallback(context, onStatus, &run);
    const QByteArray name = QFile::encodeName(path);
    {
        StderrCapture capture;
        run.status = ofx.processFile(context, name.constData(), OFX);
        readComplaint(QString::fromUtf8(capture.finish()), run);
    }
    ofx.freeContext(context);
    return run;
}
