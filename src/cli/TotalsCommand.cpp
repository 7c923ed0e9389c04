/*
 * Implements `totals`: parses its options and resolves the locale, then recalculates the saved
 * budget in the chosen folder. The result is printed as one compact JSON object with status,
 * message, totals, labels and category dissection. Option, locale and recalculation failures exit
 * with status 2 and a message on standard error. A warning is printed there too, but the output
 * still follows; a failed write gives 1 through printOut.
 */
#include "budget/Recalculation.h"
#include "cli/BudgetReading.h"
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/JsonNumbers.h"
#include "cli/LocaleOption.h"
#include "cli/StandardOutput.h"
#include "common/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

int fail(const QString& reason) {
    QTextStream(stderr) << "totals: " << reason << '\n';
    return 2;
}

// Error, and any value outside the three named cases, gives "error".
QString statusName(RecalcStatus status) {
    switch (status) {
    case RecalcStatus::Complete:
        return QStringLiteral("complete");
    case RecalcStatus::InvalidAmount:
        return QStringLiteral("invalid-amount");
    case RecalcStatus::Error:
        break;
    }
    return QStringLiteral("error");
}

QJsonObject totalsJson(const YearlyTotals& t) {
    // Each amount goes through Cli::tenThousandths; totalIncome and totalExpenses are computed by
    // YearlyTotals itself.
    const auto n = Cli::tenThousandths;
    return QJsonObject{{QStringLiteral("wages"), n(t.wages)},
                       {QStringLiteral("additionalIncome"), n(t.additionalIncome)},
                       {QStringLiteral("regularExpenses"), n(t.regularExpenses)},
                       {QStringLiteral("longTerm"), n(t.longTerm)},
                       {QStringLiteral("savings"), n(t.savings)},
                       {QStringLiteral("totalIncome"), n(t.totalIncome())},
                       {QStringLiteral("totalExpenses"), n(t.totalExpenses())}};
}

QJsonObject labelsJson(const SummaryLabels& l) {
    // These key strings are part of the output format; renaming one changes the JSON that readers
    // see.
    return QJsonObject{{QStringLiteral("lbtotalwages"), l.wages},
                       {QStringLiteral("lbtotaladditional"), l.additional},
                       {QStringLiteral("lbtotalincome"), l.income},
                       {QStringLiteral("lbtotalregulars"), l.regulars},
                       {QStringLiteral("lbtotallongterm"), l.longTerm},
                       {QStringLiteral("lbtotalsavings"), l.savings},
                       {QStringLiteral("lbtotalexpenses"), l.expenses}};
}

// Entries keep the dissection's order, each total given as shortest decimal text rather than a
// JSON number.
QJsonArray dissectionJson(const CategoryDissection& dissection) {
    QJsonArray out;
    for (const DissectionEntry& entry : dissection) {
        out.append(
            QJsonObject{{QStringLiteral("category"), entry.category},
                        {QStringLiteral("total"), NumberText::shortestDecimal(entry.total)}});
    }
    return out;
}

} // namespace

namespace Cli {

// totals [--dir DIR] [--locale NAME]: the yearly totals of the saved budget as JSON.
int totals(const QStringList& args) {
    CommandLine line(totalsCommand());
    // parse returns a status when it printed help or refused the arguments.
    if (const auto done = line.parse(args)) {
        return *done;
    }
    QString localeError;
    const auto chosen = regionalFromOption(line, localeError);
    if (!chosen) {
        return fail(localeError);
    }
    const RegionalSettings& regional = *chosen;

    QString error;
    QString warning;
    const auto recalculated =
        recalculateSavedBudget(savedBudgetFolder(line), regional, error, warning);
    if (!recalculated) {
        return fail(error);
    }
    if (!warning.isEmpty()) {
        QTextStream(stderr) << "totals: " << warning << '\n';
    }
    const RecalcResult& result = *recalculated;
    const bool complete = result.status == RecalcStatus::Complete;
    // message is null when complete, labels are null unless complete, and totals and dissection
    // are always present.
    const QJsonObject out{
        {QStringLiteral("status"), statusName(result.status)},
        {QStringLiteral("message"), complete ? QJsonValue() : QJsonValue(result.message)},
        {QStringLiteral("totals"), totalsJson(result.totals)},
        {QStringLiteral("labels"),
         complete ? QJsonValue(labelsJson(summaryLabels(result.shown, regional))) : QJsonValue()},
        {QStringLiteral("dissection"), dissectionJson(result.dissection)}};
    // The trailing newline ends the single JSON line.
    return printOut(QStringLiteral("totals"),
                    QJsonDocument(out).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace Cli
