/*
 * Builds the definition of each command of the tool: its name, usage synopsis, one-line summary,
 * help description, exit-status epilogue and options. Small builders make text, choice and flag
 * options. Shared option lists are concatenated, so every command that calculates a loan takes the
 * same boxes. Reports are two-word commands, "report <name>". findCommand searches the given
 * commands first, then removes the "report " prefix and searches the report list. The table and
 * help functions lay names and summaries out in two aligned columns for the tool's help text.
 */
#include "cli/CommandTable.h"

namespace Cli {

namespace {

CommandOption textOption(const char* name, const char* valueName, const char* description,
                         const QString& defaultValue = QString()) {
    // With an empty defaultValue the option has no default, so a left-out option reads as an empty
    // value.
    QCommandLineOption option(QString::fromLatin1(name), QString::fromUtf8(description),
                              QString::fromLatin1(valueName), defaultValue);
    return {option};
}

// `choices` in the order of their meaning; the default is the first unless named.
CommandOption choiceOption(const char* name, const char* valueName, const char* description,
                           const QStringList& choices, const QString& defaultValue = QString()) {
    // Every choice option built here gets a default, so leaving it out passes parse's check of the
    // choices. unit defaults to "years", but frequency names "monthly", so it defaults to the
    // fourth choice, and CommandLine::choice then gives 3.
    CommandOption o = textOption(name, valueName, description,
                                 defaultValue.isEmpty() ? choices.constFirst() : defaultValue);
    o.choices = choices;
    return o;
}

CommandOption flagOption(const char* name, const char* description) {
    // A flag takes no value; only whether it is set is read.
    return {QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description))};
}

// A regular file is replaced only by a whole report; a pipe or a device is
// written into, and "-" is standard output.
CommandOption pdfOption() {
    return textOption("pdf", "file",
                      "The PDF file to write (required): a file is replaced only by a whole "
                      "report, a pipe or device is written into, - is standard output.");
}

CommandOption dirOption(const char* description) {
    // Each command that reads the saved budget passes its own description for this option; when
    // the option is left out, its value is ".".
    return textOption("dir", "dir", description, QStringLiteral("."));
}

CommandOption localeOption() {
    // With no default value, a left-out --locale reads as empty.
    return textOption("locale", "name",
                      "Regional settings for numbers, money and dates, such as en_AU or de_DE "
                      "(default: the system's).");
}

// The boxes and choices of the loan calculator.
QList<CommandOption> loanOptions() {
    // The order of each choice list carries its meaning, because CommandLine::choice returns a
    // value's position: solved "period" reads as 2 and movement "decreasing" as 1. Reordering a
    // list changes what the readers of the options get.
    return {
        textOption("amount", "text", "Loan amount box."),
        textOption("rate", "text", "Annual interest rate box, in per cent."),
        textOption("period", "text", "Loan period box, counted in --unit."),
        choiceOption("unit", "unit", "What the period counts: years or payments (default: years).",
                     {QStringLiteral("years"), QStringLiteral("payments")}),
        choiceOption("frequency", "frequency",
                     "Payment frequency: weekly, fortnightly, 4weekly or monthly "
                     "(default: monthly).",
                     {QStringLiteral("weekly"), QStringLiteral("fortnightly"),
                      QStringLiteral("4weekly"), QStringLiteral("monthly")},
                     QStringLiteral("monthly")),
        textOption("payment", "text",
                   "Payment box: the regular payment of principal and interest."),
        textOption("first-date", "date", "Date of the first payment, YYYY-MM-DD (default: today)."),
        choiceOption("movement", "direction",
                     "Interest rate movements of the rate table: increasing or decreasing "
                     "(default: increasing).",
                     {QStringLiteral("increasing"), QStringLiteral("decreasing")}),
        choiceOption("solved", "box",
                     "The box the previous calculation solved, solved again when no box is "
                     "blank: none, amount, period or payment (default: none).",
                     {QStringLiteral("none"), QStringLiteral("amount"), QStringLiteral("period"),
                      QStringLiteral("payment")}),
        localeOption(),
    };
}

// The boxes of the Additional Loan Features window.
QList<CommandOption> featureOptions() {
    // These box options are appended after loanOptions by the features, schedule and
    // amortisation-report commands.
    return {
        textOption("offset", "text", "100% offset account balance box."),
        textOption("deposit", "text",
                   "Regular savings deposit box: paid into the offset "
                   "account each period."),
        textOption("extra", "text", "Additional payment per period box."),
    };
}

// The two leading newlines let this text follow the first paragraph of a description as a
// paragraph of its own. Its lines stay within the 79 characters that descriptions keep to.
const char* const kBoxes =
    "\n\nEach box option is the box's text as typed, in the notation of --locale; a\n"
    "box left out is blank. Of the amount, period and payment, the blank one is\n"
    "solved.";

const char* const kPrintedStatus =
    "Exit status: 0 when the result is printed, 1 when the output cannot be\n"
    "written, 2 for unusable arguments.\n";

const char* const kReportStatus =
    "Exit status: 0 when the report is written, 1 when it was abandoned (the\n"
    "reason on standard error; an existing file is left as it was), 2 for\n"
    "unusable arguments.\n";

QString helpLines(std::initializer_list<const char*> parts) {
    // The parts are joined with nothing between them, so each part must carry its own line breaks
    // and blank lines.
    QString text;
    for (const char* part : parts) {
        text += QString::fromUtf8(part);
    }
    return text;
}

struct Entry {
    QString name;
    QString summary;
};

// Names and summaries aligned in two columns, as the parser lays out options.
QString entryTable(const QList<Entry>& entries) {
    // The longest name sets the column: with "budget" and "amortisation", width is 12 and every
    // name is padded to 14. After the two-space indent, both summaries start at column 16.
    qsizetype width = 0;
    for (const Entry& e : entries) {
        width = std::max(width, e.name.size());
    }
    QString text;
    for (const Entry& e : entries) {
        text +=
            QStringLiteral("  ") + e.name.leftJustified(width + 2) + e.summary + QLatin1Char('\n');
    }
    return text;
}

// The reports in the order the help lists them.
QList<CommandDefinition> reportCommands() {
    // This order sets the order of the report list in the help, of reportNames and so of the
    // report synopsis, and the order in which findReport searches.
    return {reportBudgetCommand(), reportAmortisationCommand()};
}

// "budget" of "report budget".
QString reportName(const CommandDefinition& report) {
    // Everything from the second word on is returned. A one-word name gives an empty string, so it
    // never matches a report name that is asked for.
    return report.name.section(QLatin1Char(' '), 1);
}

} // namespace

CommandDefinition totalsCommand() {
    // The braces fill CommandDefinition's fields in their declared order: name, synopsis, summary,
    // description, epilogue and options.
    return {QStringLiteral("totals"),
            QStringLiteral("[options]"),
            QStringLiteral("Print the yearly totals of the saved budget as JSON."),
            helpLines({"Reads the saved budget (FCDPbudget.dpd, found in any letter case) and\n"
                       "recalculates it as the Summary page does. Prints one JSON object: status,\n"
                       "message, totals (in ten-thousandths of the currency unit), labels (the\n"
                       "Summary page's texts, only when complete) and dissection."}),
            helpLines({"Exit status: 0 when the budget was read, 1 when the output cannot be\n"
                       "written, 2 for unusable arguments or a budget file that is missing or\n"
                       "cannot be read.\n"}),
            {dirOption("Folder of the saved budget (default: the current folder when it holds the "
                       "data files, otherwise the per-user folder, as the program does)."),
             localeOption()}};
}

CommandDefinition loanCommand() {
    // kBoxes follows the first sentence of the description, before the paragraph on the JSON
    // printed.
    return {QStringLiteral("loan"),
            QStringLiteral("[options]"),
            QStringLiteral("Calculate a loan as the loan calculator does; prints JSON."),
            helpLines({"Calculates a loan as the loan calculator does on \"Calculate\".", kBoxes,
                       "\n\nPrints one JSON object: status, message, solvedField, boxes,\n"
                       "interestLabel, finalPaymentDate, terms and rateTable; a loan that cannot\n"
                       "be calculated says why in status and message."}),
            QString::fromUtf8(kPrintedStatus),
            loanOptions()};
}

CommandDefinition featuresCommand() {
    // The options are the loan's boxes followed by the feature boxes. Their names must not
    // overlap, because CommandDefinition::find returns the first option that matches.
    return {
        QStringLiteral("features"),
        QStringLiteral("[options]"),
        QStringLiteral("Add an offset account, deposits and extra payments to a loan."),
        helpLines({"Calculates the loan as 'loan' does, then runs it with the additional loan\n"
                   "features: a 100% offset account, a regular savings deposit into it and an\n"
                   "extra payment each period.",
                   kBoxes,
                   "\n\nPrints the object of 'loan' with an outcome (null when the loan cannot\n"
                   "be calculated): status, message, payoffPeriod, newFinalDate,\n"
                   "offsetExceedsPeriod, offsetExceedsDate, totalInterest and labels."}),
        QString::fromUtf8(kPrintedStatus),
        loanOptions() + featureOptions()};
}

CommandDefinition scheduleCommand() {
    // --format defaults to "csv", the first choice, so choice("format") gives 0 for CSV and 1 for
    // JSON.
    return {QStringLiteral("schedule"),
            QStringLiteral("[options]"),
            QStringLiteral("Print a loan's amortisation schedule as CSV or JSON."),
            helpLines({"Calculates the loan as 'loan' does and prints its amortisation schedule,\n"
                       "with the additional loan features when --offset, --deposit or --extra is\n"
                       "given: the grid as CSV, or as JSON with the chart's series.",
                       kBoxes}),
            helpLines({"Exit status: 0 when the schedule is printed, 1 when the loan cannot be\n"
                       "calculated or scheduled (the reason on standard error) or the output\n"
                       "cannot be written, 2 for unusable arguments.\n"}),
            loanOptions() + featureOptions() +
                QList<CommandOption>{
                    choiceOption("format", "format", "Output format: csv or json (default: csv).",
                                 {QStringLiteral("csv"), QStringLiteral("json")})}};
}

CommandDefinition affordCommand() {
    // --dir comes before the loan's boxes. --buffer is a plain text option with no default value,
    // so a left-out buffer reads as empty.
    return {QStringLiteral("afford"),
            QStringLiteral("[options]"),
            QStringLiteral("Set the saved budget against a loan; prints JSON."),
            helpLines({"Reads the saved budget as 'totals' does and calculates the loan as 'loan'\n"
                       "does, then prints what the budget can borrow, whether it carries the loan\n"
                       "and how far rates can rise before it cannot.",
                       kBoxes,
                       "\n\nPrints one JSON object: status (ok, loan-invalid, budget-invalid or\n"
                       "error), message, surplusPerYear, paymentsPerYear, surplusPerPayment,\n"
                       "capacityPerPayment, loanPayment, fits, spare, borrowingPower, highestRate\n"
                       "and rateRise."}),
            helpLines({"Exit status: 0 when the result is printed, 1 when the output cannot be\n"
                       "written, 2 for unusable arguments or a budget file that is missing or\n"
                       "cannot be read.\n"}),
            QList<CommandOption>{dirOption(
                "Folder of the saved budget (default: the current folder when it holds the "
                "data files, otherwise the per-user folder, as the program does).")} +
                loanOptions() +
                QList<CommandOption>{
                    textOption("buffer", "points",
                               "Rise of the rate, in percentage points from 0 to 10, for the "
                               "borrowing power with a buffer (default: 3)."),
                    flagOption("includes-loan",
                               "The budget already holds the loan's repayments: count the "
                               "payment into the capacity.")}};
}

CommandDefinition lenderCommand() {
    // Only three frequencies are allowed here, unlike the calculator's four, so a value of
    // "4weekly" is refused by parse.
    const QStringList frequencies{QStringLiteral("weekly"), QStringLiteral("fortnightly"),
                                  QStringLiteral("monthly")};
    // --interest-only defaults to "0", so leaving it out reads as zero. --rate-change and --lump
    // may be given more than once, and CommandLine::values returns them in the order given.
    return {
        QStringLiteral("lender"),
        QStringLiteral("[options]"),
        QStringLiteral("Work a loan out as lenders do: daily interest, to the cent."),
        helpLines({"Works a loan out by the lender's method: interest accrued every day on the\n"
                   "balance less the offset and charged once a month, repayments rounded as\n"
                   "lenders round them, every figure in whole cents. --amount, --rate,\n"
                   "--period, --frequency and --settlement are required. Amounts have at most\n"
                   "two decimals and rates at most three, in the notation of --locale; dates\n"
                   "are YYYY-MM-DD.\n\n"
                   "Prints one JSON object: status (ok, invalid or error), message, warning,\n"
                   "repayment, payoffDate, repaymentCount, totalInterest, described (the same\n"
                   "loan as the calculator works it out) and events; with --format csv, one\n"
                   "line per event: date, kind, amount, balance, offset and rate."}),
        helpLines({"Exit status: 0 when the schedule is printed, 1 when the loan is not paid off\n"
                   "within 1200 months or the output cannot be written, 2 for unusable\n"
                   "arguments.\n"}),
        {textOption("amount", "amount", "Loan amount (required)."),
         textOption("rate", "rate", "Annual interest rate in per cent, 0 to 100 (required)."),
         textOption("period", "years", "Loan period in whole years, 1 to 50 (required)."),
         // No default: the parser refuses a frequency left out.
         {QCommandLineOption(QStringLiteral("frequency"),
                             QStringLiteral("Repayment frequency: weekly, fortnightly or monthly "
                                            "(required)."),
                             QStringLiteral("frequency")),
          frequencies},
         textOption("settlement", "date", "Settlement date, YYYY-MM-DD (required)."),
         textOption("first-date", "date",
                    "First repayment date, YYYY-MM-DD (default: one period after settlement)."),
         choiceOption("day-count", "days",
                      "Days of a year's interest: 365, or actual (366 in a leap year) "
                      "(default: 365).",
                      {QStringLiteral("365"), QStringLiteral("actual")}),
         choiceOption("charge", "day",
                      "Interest charged on the month-end or on the loan's monthly anniversary "
                      "(default: month-end).",
                      {QStringLiteral("month-end"), QStringLiteral("anniversary")}),
         choiceOption("rounding", "rounding",
                      "Repayment rounded cent-up, dollar-up or nearest-cent (default: cent-up).",
                      {QStringLiteral("cent-up"), QStringLiteral("dollar-up"),
                       QStringLiteral("nearest-cent")}),
         choiceOption("method", "method",
                      "Weekly or fortnightly repayment: split-monthly, annualised (monthly × "
                      "12/52 or 12/26) or true (default: split-monthly).",
                      {QStringLiteral("split-monthly"), QStringLiteral("annualised"),
                       QStringLiteral("true")}),
         textOption("interest-only", "years",
                    "Interest-only period in whole years, 0 to 10 (default: 0).",
                    QStringLiteral("0")),
         textOption("rate-change", "change",
                    "A rate change, YYYY-MM-DD:RATE, then :reset (repayment recalculated, the "
                    "default) or :keep; give it once for each change."),
         textOption("offset", "amount", "Offset account balance from settlement (default: 0)."),
         textOption("offset-deposit", "deposit",
                    "A regular offset deposit, AMOUNT:FREQUENCY (weekly, fortnightly or monthly), "
                    "from the first repayment date on."),
         textOption("extra", "amount", "Extra repayment with every repayment (default: 0)."),
         textOption("lump", "lump",
                    "A lump sum repaid on a date, YYYY-MM-DD:AMOUNT; give it once for each."),
         choiceOption("format", "format", "Output format: json or csv (default: json).",
                      {QStringLiteral("json"), QStringLiteral("csv")}),
         localeOption()}};
}

CommandDefinition checkStatementCommand() {
    // These option names are the ones readCheckStatementRequest and replayOptionOf look up. A
    // renamed option would read as left out, since CommandLine answers names it lacks with false
    // and empty values. The day-count and interest-dated choices are cast to enums by their
    // position.
    return {
        QStringLiteral("check-statement"),
        QStringLiteral("--loan <file> --rate <rate> [options]"),
        QStringLiteral("Check each interest charge of a loan statement against the terms."),
        helpLines({"Reads a loan statement as a bank exports it (CSV, OFX or QIF), and the\n"
                   "offset account's beside it, and replays them day by day as the lender\n"
                   "works interest out: each day's interest on the closing balance less the\n"
                   "offset, at the rates given, summed up to each interest line of the\n"
                   "statement. Each interest line is set against that sum, and flagged when\n"
                   "they differ by more than the tolerance. --loan and --rate are required.\n"
                   "Amounts have at most two decimals and rates at most three, written with a\n"
                   "decimal point; dates are YYYY-MM-DD. The files are only read.\n\n"
                   "Prints one JSON object: status (ok, invalid, unreadable or error),\n"
                   "message, charges (date, from, to, days, charged, computed, difference,\n"
                   "flagged, partial, withoutOffset and impliedRate), flaggedCount,\n"
                   "totalCharged, totalComputed and firstBalanceMismatch; with --format csv,\n"
                   "one line per interest line with the fields of a charge."}),
        helpLines({"Exit status: 0 when the charges are printed, whatever was flagged, 1 when a\n"
                   "file cannot be read as a statement or the output cannot be written, 2 for\n"
                   "unusable arguments.\n"}),
        {textOption("loan", "file", "The loan's statement: CSV, OFX or QIF (required)."),
         textOption("offset", "file", "The offset account's statement."),
         textOption("rate", "rate",
                    "Annual interest rate in per cent from the first day, 0 to 100 (required)."),
         textOption("rate-change", "change",
                    "A new rate from a day on, YYYY-MM-DD:RATE; give it once for each change."),
         choiceOption("day-count", "days",
                      "Days of a year's interest: 365, or actual (366 in a leap year) "
                      "(default: 365).",
                      {QStringLiteral("365"), QStringLiteral("actual")}),
         choiceOption("interest-dated", "dating",
                      "An interest line covers up to its own day (period-end) or up to the day "
                      "before (day-after) (default: period-end).",
                      {QStringLiteral("period-end"), QStringLiteral("day-after")}),
         textOption("tolerance", "amount",
                    "A charge that differs by more than this is flagged (default: 0.05)."),
         textOption("columns", "list",
                    "The columns of a CSV file whose header does not name them, in order: date, "
                    "description, amount, debit, credit, balance or skip, apart by commas."),
         textOption("date-format", "format",
                    "The files' dates in Qt's date format, such as dd/MM/yyyy (default: day "
                    "first unless only month first reads them)."),
         textOption("interest-pattern", "regex",
                    "A regular expression that the descriptions of interest lines match, in "
                    "any case (default: \"interest\", but not \"interest offset\" or "
                    "\"interest refund\")."),
         textOption("from", "date",
                    "The first day replayed, YYYY-MM-DD (default: the OFX start date, else the "
                    "first line's day); earlier lines are applied before it."),
         textOption("opening-balance", "amount",
                    "What is owed before the loan statement's first line (default: from its "
                    "balances)."),
         textOption("offset-opening-balance", "amount",
                    "What the offset account holds before its first line (default: from its "
                    "balances, else 0); without --offset, what it holds throughout."),
         choiceOption("format", "format", "Output format: json or csv (default: json).",
                      {QStringLiteral("json"), QStringLiteral("csv")})}};
}

CommandDefinition reportBudgetCommand() {
    // The name has two words. messagePrefix gives "report", so this command's messages start with
    // "report".
    return {
        QStringLiteral("report budget"),
        QStringLiteral("--pdf <file> [options]"),
        QStringLiteral("Write the Budget Summary Report of the saved budget to PDF."),
        helpLines({"Writes the Budget Summary Report of the saved budget (FCDPbudget.dpd) to a\n"
                   "PDF file without a display: A4, today's date, the sponsor logo when\n"
                   "sponsorlogo.bmp is in the folder, and the expense summary chart above the\n"
                   "report."}),
        QString::fromUtf8(kReportStatus),
        {dirOption("Folder of the saved budget and the sponsor logo (default: the current "
                   "folder when it holds the data files, otherwise the per-user folder, as "
                   "the program does)."),
         pdfOption(), flagOption("no-chart", "Leave out the expense summary chart."),
         localeOption()}};
}

CommandDefinition reportAmortisationCommand() {
    // The amortisation report takes the loan's boxes and the feature boxes that schedule takes,
    // followed by its own PDF option and its row and chart flags.
    return {QStringLiteral("report amortisation"),
            QStringLiteral("--pdf <file> [options]"),
            QStringLiteral("Write the Amortisation Report of a loan to PDF."),
            helpLines({"Calculates the loan as 'schedule' does and writes its Amortisation Report\n"
                       "to a PDF file without a display: A4, today's date, the sponsor logo when\n"
                       "sponsorlogo.bmp is in the current folder, the loan projection chart, and\n"
                       "the rows of the loan's anniversaries only.",
                       kBoxes}),
            QString::fromUtf8(kReportStatus),
            loanOptions() + featureOptions() +
                QList<CommandOption>{
                    pdfOption(),
                    flagOption("every-row", "Print every payment, not only the anniversaries."),
                    flagOption("no-chart", "Leave out the loan projection chart.")}};
}

CommandDefinition reportCommand() {
    // The synopsis is built from reportNames, giving "budget|amortisation [options]". This command
    // has no options of its own and is not in the report list.
    return {QStringLiteral("report"),
            reportNames().join(QLatin1Char('|')) + QStringLiteral(" [options]"),
            QStringLiteral("Write a printed report to PDF."),
            QStringLiteral("Writes one of the two printed reports to a PDF file, without a "
                           "display."),
            QString(),
            {}};
}

CommandDefinition helpCommand() {
    // The synopsis, summary and description are used for help only; the options list is empty.
    return {QStringLiteral("help"),
            QStringLiteral("[COMMAND]"),
            QStringLiteral("Show the help of a command."),
            QStringLiteral("Shows the help of the tool, of a command or of a report."),
            QString(),
            {}};
}

std::optional<CommandDefinition> findCommand(std::span<const Command> commands,
                                             const QString& name) {
    // Each command's definition is built afresh for every look-up, and the first definition whose
    // name is an exact match is returned.
    for (const Command& command : commands) {
        if (CommandDefinition definition = command.definition(); definition.name == name) {
            return definition;
        }
    }
    // The prefix is "report ", with a trailing space. "report budget" therefore searches the
    // reports for "budget", while a bare "report" never reaches findReport.
    const QString reportPrefix = reportCommand().name + QLatin1Char(' ');
    return name.startsWith(reportPrefix) ? findReport(name.mid(reportPrefix.size())) : std::nullopt;
}

std::optional<CommandDefinition> findReport(const QString& report) {
    for (const CommandDefinition& definition : reportCommands()) {
        // Reports are matched by their second word, so report is "budget", not "report budget".
        if (reportName(definition) == report) {
            return definition;
        }
    }
    return std::nullopt;
}

QStringList commandNames(std::span<const Command> commands) {
    QStringList names;
    for (const Command& command : commands) {
        // The names come in the order of the commands.
        names << command.definition().name;
    }
    return names;
}

QStringList reportNames() {
    QStringList names;
    for (const CommandDefinition& definition : reportCommands()) {
        names << reportName(definition);
    }
    return names;
}

QString commandTable(std::span<const Command> commands) {
    QList<Entry> entries;
    for (const Command& command : commands) {
        const CommandDefinition definition = command.definition();
        // Full command names are listed, so a two-word name widens the name column for every row.
        entries.append({definition.name, definition.summary});
    }
    return entryTable(entries);
}

QString reportTable() {
    QList<Entry> entries;
    for (const CommandDefinition& definition : reportCommands()) {
        // Only the second word is listed, as typed after "report".
        entries.append({reportName(definition), definition.summary});
    }
    return entryTable(entries);
}

QString reportHelp() {
    const CommandDefinition report = reportCommand();
    // Both occurrences of %1 in the last string take kProgram, because arg replaces every
    // occurrence of the lowest-numbered marker. The result starts "Usage: dawnpath-cli report
    // budget|amortisation [options]".
    return QStringLiteral("Usage: %1 %2 %3\n%4\n\nReports:\n")
               .arg(kProgram, report.name, report.synopsis, report.description) +
           reportTable() +
           QStringLiteral("\nRun '%1 help report budget' or '%1 help report\n"
                          "amortisation' for their options.\n")
               .arg(kProgram);
}

} // namespace Cli
