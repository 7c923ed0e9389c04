/*
 * Turns the parsed arguments of the check-statement command into a StatementCheckRequest, reading
 * every figure with the C locale so a decimal point is always expected. One OptionReader is shared
 * by every step; a refused value is recorded in it, and readCheckStatementRequest checks
 * r.failed() only once, after all the steps, to return either the request or the error. The rate
 * timeline and the file-reading options are read by helpers, and the loan file's options are
 * copied to the offset file. replayOptionOf maps a field that a later replay refused back to the
 * option text that set it.
 */
#include "cli/CheckStatementOptions.h"

#include "cli/CommandLine.h"
#include "cli/OptionReader.h"
#include "loan/lender/LenderNumbers.h"
#include "statement/StatementDate.h"

namespace Cli {

namespace {

void readRateTimeline(OptionReader& r, ReplaySettings& s) {
    r.rate("rate", s.rate);
    r.eachValue("rate-change", [&](const QString& given, const QStringList& parts) {
        // value(0) gives an empty string when there are no parts, so the date can be read before
        // the count of parts is checked.
        const auto date = OptionReader::isoDate(parts.value(0));
        if (parts.size() != 2 || !date) {
            r.refuse("rate-change", given, QStringLiteral("not YYYY-MM-DD:RATE"));
            return;
        }
        // The rate is read in the reader's regional settings, which readCheckStatementRequest sets
        // to the C locale, and is then narrowed to 32 bits to match rateChanges.
        const LenderNumbers::Read rate = LenderNumbers::readRate(parts.at(1), r.regional());
        if (!rate.value) {
            r.refuse("rate-change", given, rate.error);
            return;
        }
        s.rateChanges.push_back({*date, std::int32_t(*rate.value)});
    });
}

// An amount that is none when the option is left out.
std::optional<std::int64_t> givenCents(OptionReader& r, const CommandLine& line, const char* name) {
    // Asking isSet first tells an amount left out from one given as zero: "--opening-balance 0"
    // yields 0, while no option yields none.
    if (!line.isSet(QLatin1String(name))) {
        return std::nullopt;
    }
    std::int64_t cents = 0;
    r.cents(name, cents);
    return cents;
}

// How to read the files whose header does not name their columns.
void readFileOptions(OptionReader& r, StatementOptions& options) {
    // An option left out keeps the default already in options. A refused option returns at once,
    // so the options after it are not read.
    if (const auto list = r.text("columns")) {
        CsvLayout::Made made = parseColumnList(*list);
        if (!made.layout) {
            r.refuse("columns", *list, made.error);
            return;
        }
        options.columns = std::move(made.layout);
    }
    if (const auto format = r.text("date-format")) {
        if (const QString problem = checkDateFormat(*format); !problem.isEmpty()) {
            r.refuse("date-format", *format, problem);
            return;
        }
        options.dateFormat = *format;
    }
    if (const auto pattern = r.text("interest-pattern")) {
        InterestPattern::Made made = InterestPattern::make(*pattern);
        if (!made.pattern) {
            r.refuse("interest-pattern", *pattern, made.error);
            return;
        }
        options.interest = std::move(*made.pattern);
    }
}

} // namespace

CheckStatementRequestRead readCheckStatementRequest(const CommandLine& line) {
    CheckStatementRequestRead out;
    // Figures are written with a decimal point, whatever the system's locale.
    const RegionalSettings point = RegionalSettings::fromLocale(QLocale::c());
    OptionReader r(line, point);
    StatementCheckRequest request;
    ReplaySettings& s = request.settings;
    // The parser has held each choice to its option's list, in the order of the enums.
    s.dayCount = static_cast<DayCount>(line.choice(QStringLiteral("day-count")));
    s.dating = static_cast<InterestDating>(line.choice(QStringLiteral("interest-dated")));

    request.loanPath = r.text("loan", true).value_or(QString());
    // value_or turns a left-out --loan into an empty path, so a missing value and an empty one are
    // both refused here.
    if (request.loanPath.isEmpty()) {
        r.refuse("loan", request.loanPath, QStringLiteral("no file named"));
    }
    request.offsetPath = r.text("offset").value_or(QString());
    readRateTimeline(r, s);
    r.cents("tolerance", s.tolerance);
    readFileOptions(r, request.loanOptions);
    // The copy is made after readFileOptions, so the offset file is read with the same columns,
    // date format and interest pattern as the loan file.
    request.offsetOptions = request.loanOptions;
    QDate from;
    r.date("from", from, false);
    // A --from that was left out or refused stays invalid, so s.from keeps its default.
    if (from.isValid()) {
        s.from = from;
    }
    s.openingBalance = givenCents(r, line, "opening-balance");
    s.offsetOpeningBalance = givenCents(r, line, "offset-opening-balance");
    // Only when no read was refused is the request filled in; otherwise out.request stays empty
    // and out.error carries the reader's message.
    if (r.failed()) {
        out.error = r.error();
        return out;
    }
    out.request = std::move(request);
    return out;
}

QString replayOptionOf(const CommandLine& line, const ReplayIssue& issue) {
    switch (issue.field) {
    case ReplayField::Rate:
        return QStringLiteral("--rate");
    case ReplayField::RateChange:
        // The index picks the value as given on the command line: with values "2025-01-01:5" and
        // "2025-03-01:4.5", index 1 gives "--rate-change '2025-03-01:4.5'". An index past the end
        // gives empty quotes.
        return QStringLiteral("--rate-change '%1'")
            .arg(line.values(QStringLiteral("rate-change")).value(issue.index));
    case ReplayField::From:
        return QStringLiteral("--from");
    case ReplayField::Tolerance:
        return QStringLiteral("--tolerance");
    case ReplayField::OpeningBalance:
        return QStringLiteral("--opening-balance");
    case ReplayField::OffsetOpeningBalance:
        // OffsetOpeningBalance breaks to the return after the switch, so every path returns,
        // including a field value that no case lists.
        break;
    }
    return QStringLiteral("--offset-opening-balance");
}

} // namespace Cli
