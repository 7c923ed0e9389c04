/*
 * Runs the loan, features and schedule commands, which all start the same way. loanOptionsOf
 * parses the arguments and reads them into LoanOptions; when they are unusable it exits 2 with the
 * reason on standard error. calculate then solves the loan. loan prints loanObject as one compact
 * JSON line. features adds the recalculated features outcome when the calculation succeeded.
 * schedule builds a Schedule from the solved terms and streams it as CSV or JSON, one row at a
 * time. Single-precision figures go through figure so that each prints as its shortest exact
 * decimal.
 */
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/JsonNumbers.h"
#include "cli/LoanOptions.h"
#include "cli/StandardOutput.h"
#include "common/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>

namespace Cli {

namespace {

// An invalid date prints as null rather than as an empty string.
QJsonValue isoDate(const QDate& date) {
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue();
}

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// None, and any value outside the enum, both print as "none".
QString solvedName(SolvedField field) {
    switch (field) {
    case SolvedField::Amount:
        return QStringLiteral("amount");
    case SolvedField::Period:
        return QStringLiteral("period");
    case SolvedField::Payment:
        return QStringLiteral("payment");
    case SolvedField::None:
        break;
    }
    return QStringLiteral("none");
}

// Error, and any value outside the enum, both print as "error".
QString statusName(SolveStatus status) {
    switch (status) {
    case SolveStatus::Ok:
        return QStringLiteral("ok");
    case SolveStatus::Invalid:
        return QStringLiteral("invalid");
    case SolveStatus::Error:
        break;
    }
    return QStringLiteral("error");
}

QJsonObject loanObject(const Calculation& c) {
    const SolveOutcome& out = c.outcome;
    const LoanTerms& t = c.terms;
    // The boxes as they read afterwards: a refusal leaves them as typed.
    const SolvedLoan typed{
        {},       c.inputs.amountText, c.inputs.periodText, c.inputs.unit, c.inputs.paymentText,
        QString()};
    // On success the boxes show the solved texts. Otherwise they show the texts as typed, with a
    // default-built loan, whose rate table is then the one printed.
    const SolvedLoan& shown = out.ok() ? out.value() : typed;
    QJsonObject boxes{{QStringLiteral("amount"), shown.amountText},
                      {QStringLiteral("period"), shown.periodText},
                      {QStringLiteral("unit"), periodUnitCaption(shown.unit)},
                      {QStringLiteral("payment"), shown.paymentText}};
    // The terms are printed whatever the status, each float as its shortest decimal.
    QJsonObject terms{{QStringLiteral("loanAmount"), figure(t.loanAmount)},
                      {QStringLiteral("payment"), figure(t.payment)},
                      {QStringLiteral("totalInterest"), figure(t.totalInterest)},
                      {QStringLiteral("annualRatePercent"), figure(t.annualRatePercent)},
                      {QStringLiteral("ratePerPeriod"), figure(t.ratePerPeriod)},
                      {QStringLiteral("paymentCount"), t.paymentCount},
                      {QStringLiteral("paymentsPerYear"), t.paymentsPerYear},
                      {QStringLiteral("daysPerPeriod"), t.daysPerPeriod}};
    QJsonArray table;
    // Row 0 of the rate table is left out; rows 1 to kRowCount − 1 are printed, each as an array
    // of cell texts.
    for (int row = 1; row < RateMovementTable::kRowCount; ++row) {
        QJsonArray cells;
        for (const QString& cell : shown.loan.rateTable.cells[size_t(row)]) {
            cells.append(cell);
        }
        table.append(cells);
    }
    return {{QStringLiteral("status"), statusName(out.status())},
            {QStringLiteral("message"), textOrNull(out.message())},
            {QStringLiteral("solvedField"), solvedName(out.solvedField)},
            {QStringLiteral("boxes"), boxes},
            {QStringLiteral("interestLabel"), shown.interestLabel},
            {QStringLiteral("finalPaymentDate"), isoDate(t.finalPaymentDate)},
            {QStringLiteral("terms"), terms},
            {QStringLiteral("rateTable"), table}};
}

QString recalculateStatusName(RecalculateStatus status) {
    switch (status) {
    case RecalculateStatus::Ok:
        return QStringLiteral("ok");
    case RecalculateStatus::NoFeatures:
        return QStringLiteral("no-features");
    case RecalculateStatus::Refused:
        return QStringLiteral("refused");
    case RecalculateStatus::Error:
        break;
    }
    return QStringLiteral("error");
}

QJsonObject outcomeObject(const RecalculateResult& r) {
    QJsonObject o{{QStringLiteral("status"), recalculateStatusName(r.status)},
                  {QStringLiteral("message"), textOrNull(r.message)}};
    // For statuses whose results are not shown, only "status" and "message" are printed.
    if (!r.showResults()) {
        return o;
    }
    const FeatureOutcome& f = r.outcome;
    const FeatureLabels& l = r.labels;
    o.insert(QStringLiteral("payoffPeriod"), f.payoffPeriod);
    o.insert(QStringLiteral("newFinalDate"), isoDate(f.newFinalDate));
    o.insert(QStringLiteral("offsetExceedsPeriod"), f.offsetExceedsPeriod);
    o.insert(QStringLiteral("offsetExceedsDate"), isoDate(f.offsetExceedsDate));
    o.insert(QStringLiteral("totalInterest"), figure(f.totalInterest));
    o.insert(QStringLiteral("labels"),
             QJsonObject{{QStringLiteral("lbupdatedperiod"), l.updatedPeriod},
                         {QStringLiteral("lbupdateddate"), l.updatedDate},
                         {QStringLiteral("lboffsetperiod"), l.offsetPeriod},
                         {QStringLiteral("lboffsetdate"), l.offsetDate},
                         {QStringLiteral("lbupdatedinterest"), l.updatedInterest},
                         {QStringLiteral("lbsavedinterest"), l.savedInterest}});
    return o;
}

// Compact JSON with a newline at the end, so each command prints exactly one line.
QByteArray jsonLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The reason goes to standard error after the command's name, and exit status 2 marks unusable
// arguments.
int unusable(const QString& command, const QString& reason) {
    QTextStream(stderr) << command << ": " << reason << '\n';
    return 2;
}

// RFC 4180: a field holding a comma, quote or line break is quoted, quotes doubled.
void appendCsvField(QString& line, const QString& text) {
    const auto special = [](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
               c == QLatin1Char('\r');
    };
    // A field with no special character is appended unchanged. Otherwise it is quoted with its
    // quotes doubled, so a"b,c becomes "a""b,c".
    if (std::none_of(text.begin(), text.end(), special)) {
        line += text;
        return;
    }
    line += QLatin1Char('"');
    // replace changes its string in place, so it works on a copy of the const text.
    line += QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    line += QLatin1Char('"');
}

// Written as it is made, a line at a time, like the JSON below.
int printScheduleCsv(const Schedule& schedule) {
    StreamedOutput out(QStringLiteral("schedule"));
    QString line;
    // Headers and rows are written by the same lambda, each given a function from column to text,
    // so both get the same quoting, commas and CRLF.
    const auto write = [&out, &line](const auto& cellText) {
        line.resize(0); // keeps its room for the next line
        for (int column = 0; column < Schedule::ColumnCount; ++column) {
            if (column > 0) {
                line += QLatin1Char(',');
            }
            appendCsvField(line, cellText(column));
        }
        line += QLatin1String("\r\n");
        out << QStringView(line);
    };
    const QStringList headers = Schedule::headers();
    write([&headers](int column) { return headers.at(column); });
    for (int row = 0; row < schedule.rowCount(); ++row) {
        write([&schedule, row](int column) { return schedule.cellText(row, column); });
    }
    return out.finish();
}

// Written as it is made, so that the longest loan needs no more memory than
// its schedule: {"rows":[...],"series":[{"points":[...],"shown":...,"title":...}]}
// exactly as the whole document would be written compactly.
int printScheduleJson(const Schedule& schedule) {
    const auto compact = [](const auto& json) {
        return QJsonDocument(json).toJson(QJsonDocument::Compact);
    };
    StreamedOutput out(QStringLiteral("schedule"));
    // The header array is always the first element of "rows", which is why every data row below
    // starts with a comma.
    out << "{\"rows\":[" << compact(QJsonArray::fromStringList(Schedule::headers()));
    for (int row = 0; row < schedule.rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < Schedule::ColumnCount; ++column) {
            cells.append(schedule.cellText(row, column));
        }
        out << "," << compact(cells);
    }
    out << "],\"series\":[";
    for (int index = 0; index < int(schedule.series().size()); ++index) {
        const Schedule::Series& s = schedule.series()[size_t(index)];
        // The series' own fields around an empty point list, which the points fill.
        const QByteArray shell = compact(QJsonObject{{QStringLiteral("title"), s.title},
                                                     {QStringLiteral("shown"), s.shown},
                                                     {QStringLiteral("points"), QJsonArray()}});
        // QJsonObject sorts its keys, so "points" comes before "shown" and "title", and the first
        // "[]" is always the empty point list, whatever the title says. `hole` is one past its
        // '['. For example, with {"points":[],"shown":true,"title":"X"}, left(hole) ends with "["
        // and mid(hole) starts with "]".
        const qsizetype hole = shell.indexOf("[]") + 1;
        out << (index > 0 ? "," : "") << shell.left(hole);
        // Points are labelled by their index through pointLabel, and their values are printed with
        // figure.
        for (size_t k = 0; k < s.values.size(); ++k) {
            out << (k > 0 ? "," : "")
                << compact(QJsonObject{{QStringLiteral("label"), schedule.pointLabel(int(k))},
                                       {QStringLiteral("value"), figure(s.values[k])}});
        }
        out << shell.mid(hole);
    }
    // Closes the series list and the document, then ends the line.
    out << "]}\n";
    return out.finish();
}

// The loan options of a command's arguments; no value when the command ends
// with the exit status in `status`.
std::optional<LoanOptions> loanOptionsOf(CommandLine& line, const QStringList& args, int& status) {
    // When parse returns a value, the command ends with that status and no options are returned.
    if (const auto done = line.parse(args)) {
        status = *done;
        return std::nullopt;
    }
    const ParsedOptions parsed = readLoanOptions(line, Clock());
    if (!parsed.options) {
        // status is set only on failure; parsed.options is then empty, so the empty value is
        // passed on.
        status = unusable(line.definition().name, parsed.error);
    }
    return parsed.options;
}

} // namespace

int loan(const QStringList& args) {
    CommandLine line(loanCommand());
    int status = 0;
    const auto options = loanOptionsOf(line, args, status);
    if (!options) {
        return status;
    }
    return printOut(QStringLiteral("loan"), jsonLine(loanObject(calculate(*options))));
}

int features(const QStringList& args) {
    CommandLine line(featuresCommand());
    int status = 0;
    const auto options = loanOptionsOf(line, args, status);
    if (!options) {
        return status;
    }
    const LoanOptions& o = *options;
    const Calculation c = calculate(o);
    QJsonObject object = loanObject(c);
    // The features window opens only after a successful calculation.
    if (c.outcome.ok()) {
        // The features use the days per period from the solved terms and the first payment date as
        // typed.
        const RecalculateResult r = recalculateFeatures(
            o.features, c.terms, o.inputs.firstPaymentDate, c.terms.daysPerPeriod, o.regional);
        object.insert(QStringLiteral("outcome"), outcomeObject(r));
    } else {
        // A failed calculation still has an "outcome" key, set to null, so the keys stay the same.
        object.insert(QStringLiteral("outcome"), QJsonValue());
    }
    return printOut(QStringLiteral("features"), jsonLine(object));
}

int schedule(const QStringList& args) {
    CommandLine line(scheduleCommand());
    int status = 0;
    const auto options = loanOptionsOf(line, args, status);
    if (!options) {
        return status;
    }
    // Any format other than "json" prints CSV.
    const bool json = line.value(QStringLiteral("format")) == QLatin1String("json");
    const LoanOptions& o = *options;
    const Calculation c = calculate(o);
    // The Loan Report window opens only after a successful calculation.
    if (!c.outcome.ok()) {
        // Exit 1, not 2: the arguments were usable, but the loan could not be solved.
        QTextStream(stderr) << "schedule: " << c.outcome.message() << '\n';
        return 1;
    }
    QString error;
    // scheduleRequest signals failure through a non-empty `error`, not through what it returns.
    const ScheduleRequest request = scheduleRequest(o, c.terms, error);
    if (!error.isEmpty()) {
        QTextStream(stderr) << "schedule: " << error << '\n';
        return 1;
    }
    const Schedule built(request, o.regional);
    if (!built.isValid()) {
        QTextStream(stderr) << "schedule: " << built.message() << '\n';
        return 1;
    }
    // Both writers stream one row at a time, and their result is the exit status.
    return json ? printScheduleJson(built) : printScheduleCsv(built);
}

} // namespace Cli
