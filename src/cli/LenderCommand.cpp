/*
 * Runs the lender command. The arguments are parsed with the lender definition, read into settings
 * by readLenderRequest, and turned into a schedule by computeLenderSchedule, which is printed as
 * one compact JSON line or as CSV. Every refusal goes through refuseLender. It writes the reason
 * to standard error and, unless CSV was asked for, also prints a JSON object with the same keys as
 * a success but with null figures. Amounts and rates are printed as exact decimal text through
 * centsText and thousandthsText, never as JSON numbers.
 */
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/JsonNumbers.h"
#include "cli/LenderOptions.h"
#include "cli/StandardOutput.h"
#include "loan/lender/LenderSchedule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

const QString kLender = QStringLiteral("lender");

// Rate has no return of its own, so Rate and any value outside the enum both end up as "rate".
QString kindName(LenderEventKind kind) {
    switch (kind) {
    case LenderEventKind::Interest:
        return QStringLiteral("interest");
    case LenderEventKind::Repayment:
        return QStringLiteral("repayment");
    case LenderEventKind::Extra:
        return QStringLiteral("extra");
    case LenderEventKind::Lump:
        return QStringLiteral("lump");
    case LenderEventKind::Deposit:
        return QStringLiteral("deposit");
    case LenderEventKind::Rate:
        break;
    }
    return QStringLiteral("rate");
}

// An absent amount becomes JSON null, and a present one becomes exact text such as "2997.76".
QJsonValue centsOrNull(const std::optional<std::int64_t>& cents) {
    return cents ? QJsonValue(centsText(*cents)) : QJsonValue();
}

QJsonValue warningOf(const LenderResult& r) {
    return r.warningDate.isValid()
               ? QJsonValue(lenderWarningText(r.warningDate.toString(Qt::ISODate)))
               : QJsonValue();
}

// One shape whatever the status: without a schedule every figure is null.
QJsonObject resultObject(const QString& status, const QString& message, const LenderResult* r) {
    // Every key is first set to null, with an empty event list, so that refusals and successes
    // share one set of keys. A missing or failed result returns this object unchanged.
    QJsonObject o{{QStringLiteral("status"), status},
                  {QStringLiteral("message"), message.isEmpty() ? QJsonValue() : message},
                  {QStringLiteral("warning"), QJsonValue()},
                  {QStringLiteral("repayment"), QJsonValue()},
                  {QStringLiteral("payoffDate"), QJsonValue()},
                  {QStringLiteral("repaymentCount"), QJsonValue()},
                  {QStringLiteral("totalInterest"), QJsonValue()},
                  {QStringLiteral("described"), QJsonValue()},
                  {QStringLiteral("events"), QJsonArray()}};
    if (!r || !r->ok()) {
        return o;
    }
    o.insert(QStringLiteral("warning"), warningOf(*r));
    o.insert(QStringLiteral("repayment"), centsOrNull(r->repayment));
    o.insert(QStringLiteral("payoffDate"), r->payoffDate.toString(Qt::ISODate));
    o.insert(QStringLiteral("repaymentCount"), r->repaymentCount);
    o.insert(QStringLiteral("totalInterest"), centsText(r->totalInterest));
    // "described" stays null unless the result carries one.
    if (r->described) {
        o.insert(
            QStringLiteral("described"),
            QJsonObject{{QStringLiteral("payment"), centsText(r->described->payment)},
                        {QStringLiteral("totalInterest"), centsText(r->described->totalInterest)},
                        {QStringLiteral("paymentCount"), r->described->paymentCount}});
    }
    QJsonArray events;
    for (const LenderEvent& e : r->events) {
        QJsonObject event{{QStringLiteral("date"), e.date.toString(Qt::ISODate)},
                          {QStringLiteral("kind"), kindName(e.kind)},
                          {QStringLiteral("amount"), centsOrNull(e.amount)},
                          {QStringLiteral("balance"), centsText(e.balance)},
                          {QStringLiteral("offset"), centsText(e.offset)}};
        // Only rate-change events get a "rate" key, given in thousandths as text, for example
        // "6.125".
        if (e.kind == LenderEventKind::Rate) {
            event.insert(QStringLiteral("rate"), thousandthsText(e.rate));
        }
        events.append(event);
    }
    o.insert(QStringLiteral("events"), events);
    return o;
}

// One line per event after a line naming the fields; the rate is filled on
// rate changes only.
int printCsv(const LenderResult& r) {
    StreamedOutput out(kLender);
    // The header and every row end in CRLF, the line break CSV uses.
    out << QByteArray("date,kind,amount,balance,offset,rate\r\n");
    QString line;
    // One line buffer is reused, and each event is written as soon as it is built, so the whole
    // CSV never sits in memory; the result of finish becomes the exit status.
    for (const LenderEvent& e : r.events) {
        line = e.date.toString(Qt::ISODate) + QLatin1Char(',') + kindName(e.kind) +
               QLatin1Char(',') + (e.amount ? centsText(*e.amount) : QString()) + QLatin1Char(',') +
               centsText(e.balance) + QLatin1Char(',') + centsText(e.offset) + QLatin1Char(',') +
               (e.kind == LenderEventKind::Rate ? thousandthsText(e.rate) : QString()) +
               QLatin1String("\r\n");
        out << QStringView(line);
    }
    return out.finish();
}

// A schedule that cannot be made: the reason on standard error, and in the
// JSON object when that is the format. Exit 2 for unusable arguments, else 1.
int refuseLender(bool csv, const QString& status, const QString& message, int exitStatus) {
    // The reason goes to standard error in both formats.
    QTextStream(stderr) << kLender << ": " << message << '\n';
    if (!csv) {
        const QByteArray json =
            QJsonDocument(resultObject(status, message, nullptr)).toJson(QJsonDocument::Compact);
        // If writing the JSON fails, the exit status is 1 whatever exitStatus asked for.
        if (printOut(kLender, json + '\n') != 0) {
            return 1;
        }
    }
    return exitStatus;
}

} // namespace

// lender --amount A --rate R --period YEARS --frequency F --settlement DATE
// [options]: the loan day by day as a lender works it out.
int lender(const QStringList& args) {
    CommandLine line(lenderCommand());
    // When parse returns a value, the command ends at once with that status.
    if (const auto done = line.parse(args)) {
        return *done;
    }
    // The format is read straight from the line because a refusal from readLenderRequest needs it
    // before any request exists.
    const bool csv = line.value(QStringLiteral("format")) == QLatin1String("csv");
    const LenderRequestRead read = readLenderRequest(line);
    if (!read.request) {
        return refuseLender(csv, QStringLiteral("invalid"), read.error, 2);
    }
    const LenderResult r = computeLenderSchedule(read.request->settings);
    switch (r.status) {
    // Invalid settings are prefixed with the option they came from, such as "--lump
    // '2025-01-01:100': …", and exit 2. GaveUp has status "error" and exits 1.
    case LenderStatus::Invalid:
        return refuseLender(csv, QStringLiteral("invalid"),
                            lenderOptionOf(line, r.issue) + QStringLiteral(": ") + r.message, 2);
    case LenderStatus::GaveUp:
        return refuseLender(csv, QStringLiteral("error"), r.message, 1);
    case LenderStatus::Ok:
        break;
    }
    if (csv) {
        // CSV has no field for the warning, so it goes to standard error; JSON carries it in
        // "warning".
        if (r.warningDate.isValid()) {
            QTextStream(stderr) << kLender << ": "
                                << lenderWarningText(r.warningDate.toString(Qt::ISODate)) << '\n';
        }
        return printCsv(r);
    }
    return printOut(kLender, QJsonDocument(resultObject(QStringLiteral("ok"), QString(), &r))
                                     .toJson(QJsonDocument::Compact) +
                                 '\n');
}

} // namespace Cli
