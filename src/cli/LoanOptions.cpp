/*
 * Turns a loan command's parsed arguments into LoanOptions, then solves the loan and builds the
 * schedule request from them. readLoanOptions gathers the box texts, choices, regional settings,
 * first payment date and feature texts, and stops at the first unusable locale or date with the
 * reason in ParsedOptions. calculate feeds those inputs to solveLoan, and scheduleRequest takes
 * the resulting terms, so callers go read, then calculate, then request.
 */
#include "cli/LoanOptions.h"

#include "cli/CommandLine.h"
#include "cli/LocaleOption.h"
#include "common/Clock.h"
#include "common/TypedDate.h"

#include <QRegularExpression>

namespace Cli {

ParsedOptions readLoanOptions(const CommandLine& line, const Clock& clock) {
    ParsedOptions parsed;
    LoanOptions o;
    LoanInputs& in = o.inputs;
    in.amountText = line.value(QStringLiteral("amount"));
    in.rateText = line.value(QStringLiteral("rate"));
    in.periodText = line.value(QStringLiteral("period"));
    in.paymentText = line.value(QStringLiteral("payment"));
    // The parser has held each choice to its option's list, in this order.
    in.unit = line.choice(QStringLiteral("unit")) == 0 ? PeriodUnit::Years : PeriodUnit::Payments;
    in.frequencyIndex = line.choice(QStringLiteral("frequency"));
    in.ratesIncreasing = line.choice(QStringLiteral("movement")) == 0;
    // The choice index is cast straight to SolvedField, so the option's list and the enumerators
    // must stay in the same order.
    o.solvedBefore = static_cast<SolvedField>(line.choice(QStringLiteral("solved")));

    // On a refused locale, regionalFromOption has already filled parsed.error, and options is left
    // empty.
    const auto regional = regionalFromOption(line, parsed.error);
    if (!regional) {
        return parsed;
    }
    o.regional = *regional;

    const QString firstDate = QStringLiteral("first-date");
    // A given text that is not ISO yields an invalid QDate, which the check below refuses.
    in.firstPaymentDate = line.isSet(firstDate)
                              ? QDate::fromString(line.value(firstDate), Qt::ISODate)
                              : clock.today();
    // The year range keeps the date to the four-digit years that YYYY-MM-DD can show.
    if (!in.firstPaymentDate.isValid() || in.firstPaymentDate.year() < 1 ||
        in.firstPaymentDate.year() > 9999) {
        parsed.error = QStringLiteral("--first-date must be a date as YYYY-MM-DD");
        // A day its month does not have (2024-02-31): say which.
        const QString given = line.value(firstDate);
        // Only text of the exact ISO shape is passed to readTypedDate for a reason; other text,
        // such as "tomorrow", gets the plain message alone.
        static const QRegularExpression isoShape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        if (isoShape.match(given).hasMatch()) {
            const TypedDateRead read = readTypedDate(given, o.regional);
            if (!read.date) {
                parsed.error += QStringLiteral(": ") + read.problem;
            }
        }
        return parsed;
    }

    const QString offset = QStringLiteral("offset");
    const QString deposit = QStringLiteral("deposit");
    const QString extra = QStringLiteral("extra");
    o.features.offset = line.value(offset);
    o.features.deposit = line.value(deposit);
    o.features.extra = line.value(extra);
    // isSet, not the text, decides, so an explicitly empty --offset still sends scheduleRequest
    // through readLoanFeatures.
    o.anyFeatureOption = line.isSet(offset) || line.isSet(deposit) || line.isSet(extra);
    // Options are set only here; every earlier return carries just an error.
    parsed.options = o;
    return parsed;
}

Calculation calculate(const LoanOptions& options) {
    LoanTerms before;
    // Only the previously solved field is carried over, so solveLoan knows which box it filled
    // last time.
    before.solvedField = options.solvedBefore;
    SolveOutcome outcome = solveLoan(options.inputs, before, options.regional);
    // A refusal still yields terms, those read before it, so Calculation always has some.
    const LoanTerms terms = outcome.ok() ? outcome->loan.terms : outcome.error().partlyRead;
    return {options.inputs, std::move(outcome), terms};
}

ScheduleRequest scheduleRequest(const LoanOptions& options, const LoanTerms& terms,
                                QString& error) {
    if (!options.anyFeatureOption) {
        return ScheduleRequest::fromTerms(terms, options.inputs.firstPaymentDate);
    }
    // An unreadable feature text is reported through `error` with an empty request, which the
    // caller must check.
    const LoanFeaturesRead read = readLoanFeatures(options.features, options.regional);
    if (!read.ok) {
        error = read.error;
        return {};
    }
    return ScheduleRequest::withFeatures(terms, options.inputs.firstPaymentDate,
                                         terms.paymentsPerYear, terms.daysPerPeriod, read.features);
}

} // namespace Cli
