/*
 * Runs the check-statement command. It reads the request from the command line, replays the loan
 * statement through checkStatements, and prints each interest charge beside the computed one, as
 * CSV rows or as one compact JSON object. A refusal writes its reason to standard error and, in
 * JSON format, also prints an object of the usual shape with null figures. Invalid input exits
 * with 2 and an unreadable statement with 1.
 */
#include "cli/CheckStatementOptions.h"
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/JsonNumbers.h"
#include "cli/StandardOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// This serves both as the prefix on standard-error lines and as the name given to the output
// helpers.
const QString kCheckStatement = QStringLiteral("check-statement");

// Dates are written as ISO text, year-month-day.
QString dayText(QDate date) {
    return date.toString(Qt::ISODate);
}

// CSV writes booleans as the words true and false, the same as the JSON literals.
QString trueOrFalse(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Money is written as cents text. impliedRate is written as hundred-thousandths text, or null when
// the charge has none.
QJsonObject chargeObject(const ReplayCharge& c) {
    return {{QStringLiteral("date"), dayText(c.date)},
            {QStringLiteral("from"), dayText(c.from)},
            {QStringLiteral("to"), dayText(c.to)},
            {QStringLiteral("days"), c.days},
            {QStringLiteral("charged"), centsText(c.charged)},
            {QStringLiteral("computed"), centsText(c.computed)},
            {QStringLiteral("difference"), centsText(c.difference())},
            {QStringLiteral("flagged"), c.flagged},
            {QStringLiteral("partial"), c.partial},
            {QStringLiteral("withoutOffset"), centsText(c.withoutOffset)},
            {QStringLiteral("impliedRate"),
             c.impliedRate ? QJsonValue(hundredThousandthsText(*c.impliedRate)) : QJsonValue()}};
}

// One shape whatever the status: without an answer every figure is null.
QJsonObject checkObject(const QString& status, const QString& message, const ReplayResult* r) {
    // Every key is set up front, with charges as an empty array and the figures as null, so the
    // keys match whatever the status.
    QJsonObject o{{QStringLiteral("status"), status},
                  {QStringLiteral("message"), message.isEmpty() ? QJsonValue() : message},
                  {QStringLiteral("charges"), QJsonArray()},
                  {QStringLiteral("flaggedCount"), QJsonValue()},
                  {QStringLiteral("totalCharged"), QJsonValue()},
                  {QStringLiteral("totalComputed"), QJsonValue()},
                  {QStringLiteral("firstBalanceMismatch"), QJsonValue()}};
    // With no result, the object keeps its all-null shape.
    if (r == nullptr) {
        return o;
    }
    QJsonArray charges;
    for (const ReplayCharge& c : r->charges) {
        charges.append(chargeObject(c));
    }
    o.insert(QStringLiteral("charges"), charges);
    o.insert(QStringLiteral("flaggedCount"), r->flaggedCount);
    o.insert(QStringLiteral("totalCharged"), centsText(r->totalCharged));
    o.insert(QStringLiteral("totalComputed"), centsText(r->totalComputed));
    // firstBalanceMismatch stays null unless the replay found one. account is "loan" for
    // StatementAccount::Loan and "offset" for any other account.
    if (const auto& m = r->firstBalanceMismatch) {
        o.insert(QStringLiteral("firstBalanceMismatch"),
                 QJsonObject{{QStringLiteral("account"), m->account == StatementAccount::Loan
                                                             ? QStringLiteral("loan")
                                                             : QStringLiteral("offset")},
                             {QStringLiteral("date"), dayText(m->date)},
                             {QStringLiteral("statement"), centsText(m->statement)},
                             {QStringLiteral("replayed"), centsText(m->replayed)}});
    }
    return o;
}

// One line per interest line after a line naming the fields.
int printChargesCsv(const ReplayResult& r) {
    StreamedOutput out(kCheckStatement);
    // Rows end in CRLF, and the header's field order matches the order each row writes.
    out << QByteArray("date,from,to,days,charged,computed,difference,flagged,partial,"
                      "withoutOffset,impliedRate\r\n");
    QString line;
    for (const ReplayCharge& c : r.charges) {
        // A charge without an implied rate leaves the last field empty. Fields are not quoted, so
        // every value is written as it stands.
        line = dayText(c.date) + QLatin1Char(',') + dayText(c.from) + QLatin1Char(',') +
               dayText(c.to) + QLatin1Char(',') + QString::number(c.days) + QLatin1Char(',') +
               centsText(c.charged) + QLatin1Char(',') + centsText(c.computed) + QLatin1Char(',') +
               centsText(c.difference()) + QLatin1Char(',') + trueOrFalse(c.flagged) +
               QLatin1Char(',') + trueOrFalse(c.partial) + QLatin1Char(',') +
               centsText(c.withoutOffset) + QLatin1Char(',') +
               (c.impliedRate ? hundredThousandthsText(*c.impliedRate) : QString()) +
               QLatin1String("\r\n");
        out << QStringView(line);
    }
    return out.finish();
}

// No answer: the reason on standard error, and in the JSON object when that
// is the format.
int refuseCheck(bool csv, const QString& status, const QString& message, int exitStatus) {
    // The reason goes to standard error in both formats; only JSON also gets an object on standard
    // output.
    QTextStream(stderr) << kCheckStatement << ": " << message << '\n';
    if (!csv) {
        const QByteArray json =
            QJsonDocument(checkObject(status, message, nullptr)).toJson(QJsonDocument::Compact);
        // If writing to standard output fails, the exit status is 1 in place of the refusal's own
        // status.
        if (printOut(kCheckStatement, json + '\n') != 0) {
            return 1;
        }
    }
    return exitStatus;
}

} // namespace

// check-statement --loan FILE --rate R [options]: each interest charge of a
// loan statement against what the loan's terms give.
int checkStatement(const QStringList& args) {
    CommandLine line(checkStatementCommand());
    if (const auto done = line.parse(args)) {
        return *done;
    }
    // Any format other than csv gives JSON. The format is read before the request, so refusals of
    // the request already know which format to use.
    const bool csv = line.value(QStringLiteral("format")) == QLatin1String("csv");
    const CheckStatementRequestRead read = readCheckStatementRequest(line);
    if (!read.request) {
        return refuseCheck(csv, QStringLiteral("invalid"), read.error, 2);
    }
    const StatementCheck check = checkStatements(*read.request);
    switch (check.status) {
    // The message is prefixed with the option the issue points to, as replayOptionOf names it.
    case CheckStatus::Invalid:
        return refuseCheck(
            csv, QStringLiteral("invalid"),
            replayOptionOf(line, *check.issue) + QStringLiteral(": ") + check.message, 2);
    // The statement could not be read; this exits with 1, unlike the invalid cases.
    case CheckStatus::Unreadable:
        return refuseCheck(csv, QStringLiteral("unreadable"), check.message, 1);
    case CheckStatus::Ok:
        break;
    }
    if (csv) {
        // CSV lists only the charges; the totals, the flagged count and any balance mismatch
        // appear in JSON alone.
        return printChargesCsv(check.result);
    }
    return printOut(kCheckStatement,
                    QJsonDocument(checkObject(QStringLiteral("ok"), QString(), &check.result))
                            .toJson(QJsonDocument::Compact) +
                        '\n');
}

} // namespace Cli
