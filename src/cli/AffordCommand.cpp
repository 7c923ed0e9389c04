/*
 * Runs the afford command. It parses the loan and buffer options, reads and recalculates the saved
 * budget, calculates the loan, and assesses affordability from yearly income, yearly expenses and
 * the loan's terms. Bad options, a bad buffer value and an unreadable budget are refused on
 * standard error with status 2. Every later outcome prints one compact JSON object with the same
 * fields and a status word.
 */
#include "budget/Recalculation.h"
#include "cli/BudgetReading.h"
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/JsonNumbers.h"
#include "cli/LoanOptions.h"
#include "cli/StandardOutput.h"
#include "common/Clock.h"
#include "loan/Affordability.h"
#include "loan/AffordabilityTexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// Every refusal is one line on standard error, prefixed with the command name.
int refuseAfford(const QString& reason) {
    QTextStream(stderr) << "afford: " << reason << '\n';
    return 2;
}

// An absent figure becomes JSON null, so the key stays in the object.
QJsonValue figureOrNull(const std::optional<float>& value) {
    return value ? figure(*value) : QJsonValue();
}

QJsonObject figuresJson(const Affordability::Figures& f) {
    // The two borrowing figures nest under borrowingPower, and either may be null.
    const QJsonObject borrowing{
        {QStringLiteral("atRate"), figureOrNull(f.borrowingAtRate)},
        {QStringLiteral("atBufferedRate"), figureOrNull(f.borrowingAtBufferedRate)},
        {QStringLiteral("bufferPoints"), figure(f.bufferPoints)}};
    // surplusPerYear goes through tenThousandths and spare through cents. The other amounts go
    // through figure, while paymentsPerYear and fits are written as they are.
    return {{QStringLiteral("surplusPerYear"), tenThousandths(f.surplusPerYear)},
            {QStringLiteral("paymentsPerYear"), f.paymentsPerYear},
            {QStringLiteral("surplusPerPayment"), figure(f.surplusPerPayment)},
            {QStringLiteral("capacityPerPayment"), figure(f.capacity)},
            {QStringLiteral("loanPayment"), figure(f.loanPayment)},
            {QStringLiteral("fits"), f.fits},
            {QStringLiteral("spare"), cents(f.spare)},
            {QStringLiteral("borrowingPower"), borrowing},
            {QStringLiteral("highestRate"), figureOrNull(f.highestRatePercent)},
            {QStringLiteral("rateRise"), figureOrNull(f.rateRise)}};
}

// Without figures every field is still there, null, so that the object has
// one shape whatever its status.
int printAfford(const QString& status, const QString& message,
                const Affordability::Figures* figures) {
    // A default Figures only supplies the keys; the loop below sets every one of their values to
    // null.
    QJsonObject out = figuresJson(figures ? *figures : Affordability::Figures());
    if (!figures) {
        for (auto field = out.begin(); field != out.end(); ++field) {
            *field = QJsonValue();
        }
    }
    // status and message are inserted after the blanking, so it cannot null them.
    out.insert(QStringLiteral("status"), status);
    // An empty message is written as null.
    out.insert(QStringLiteral("message"), message.isEmpty() ? QJsonValue() : QJsonValue(message));
    return printOut(QStringLiteral("afford"),
                    QJsonDocument(out).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace

// afford [--dir DIR] <loan options> [--buffer POINTS] [--includes-loan]: what
// the saved budget can borrow and whether it carries the loan, as JSON.
int afford(const QStringList& args) {
    // When parse returns a value, the command line has been dealt with and that value is the exit
    // status.
    CommandLine line(affordCommand());
    if (const auto done = line.parse(args)) {
        return *done;
    }
    const ParsedOptions parsed = readLoanOptions(line, Clock());
    if (!parsed.options) {
        return refuseAfford(parsed.error);
    }
    const LoanOptions& o = *parsed.options;
    Affordability::Choices choices;
    choices.includesLoan = line.isSet(QStringLiteral("includes-loan"));
    const QString buffer = QStringLiteral("buffer");
    // Without --buffer, choices keeps its default buffer points.
    if (line.isSet(buffer)) {
        const auto read = Affordability::readBufferPoints(line.value(buffer), o.regional);
        if (!read) {
            return refuseAfford(QStringLiteral("--buffer: %1").arg(read.error()));
        }
        choices.bufferPoints = *read;
    }
    QString error;
    QString warning;
    // A budget read with gaps still comes back, with warning set. Only a missing or failing file
    // is refused here.
    const auto budget = recalculateSavedBudget(savedBudgetFolder(line), o.regional, error, warning);
    if (!budget) {
        return refuseAfford(error);
    }
    // The warning goes to standard error, so the JSON on standard output is unchanged.
    if (!warning.isEmpty()) {
        QTextStream(stderr) << "afford: " << warning << '\n';
    }

    // As in the window, which opens on a calculated loan and then reads the budget.
    const Calculation c = calculate(o);
    // The loan is checked before the budget's status. When both are bad, loan-invalid is the
    // status reported.
    if (!c.outcome.ok()) {
        return printAfford(QStringLiteral("loan-invalid"), c.outcome.message(), nullptr);
    }
    // The budget was readable but did not recalculate completely, so its own message goes into the
    // JSON.
    if (budget->status != RecalcStatus::Complete) {
        return printAfford(QStringLiteral("budget-invalid"), budget->message, nullptr);
    }
    const Affordability::Figures figures = Affordability::assess(
        budget->totals.totalIncome(), budget->totals.totalExpenses(), c.terms, choices);
    if (!figures.ok()) {
        return printAfford(QStringLiteral("error"), figures.error, nullptr);
    }
    // A missing highest rate comes with its reason.
    const QString message =
        figures.highestRatePercent ? QString() : Affordability::toleranceText(figures, o.regional);
    // The message is empty whenever a highest rate exists, so printAfford writes it as null.
    return printAfford(QStringLiteral("ok"), message, &figures);
}

} // namespace Cli
