#include "cli/LoanOptions.h"

#include "cli/LocaleOption.h"

#include <QHash>

namespace Cli {

namespace {

const QStringList required = {QStringLiteral("--amount"),    QStringLiteral("--rate"),
                              QStringLiteral("--period"),    QStringLiteral("--unit"),
                              QStringLiteral("--frequency"), QStringLiteral("--payment"),
                              QStringLiteral("--first-date")};
const QStringList optional = {QStringLiteral("--movement"), QStringLiteral("--solved"),
                              QStringLiteral("--locale")};
const QStringList featureOptions = {QStringLiteral("--offset"), QStringLiteral("--deposit"),
                                    QStringLiteral("--extra")};

std::optional<int> indexIn(const QStringList& names, const QString& value) {
    const qsizetype at = names.indexOf(value);
    return at < 0 ? std::nullopt : std::optional<int>(int(at));
}

} // namespace

ParsedOptions parseLoanOptions(const QStringList& args, const OptionsSpec& spec) {
    ParsedOptions parsed;
    QHash<QString, QString> values;
    QStringList flags;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& name = args.at(i);
        if (spec.flagOptions.contains(name)) {
            flags << name;
            continue;
        }
        const bool known = required.contains(name) || optional.contains(name) ||
                           (spec.features && featureOptions.contains(name)) ||
                           spec.valueOptions.contains(name);
        if (!known) {
            parsed.error = QStringLiteral("unknown option '%1'").arg(name);
            return parsed;
        }
        if (i + 1 >= args.size()) {
            parsed.error = QStringLiteral("%1 needs a value").arg(name);
            return parsed;
        }
        values.insert(name, args.at(++i));
    }
    for (const QString& name : required) {
        if (!values.contains(name)) {
            parsed.error = QStringLiteral("%1 is required").arg(name);
            return parsed;
        }
    }

    LoanOptions o;
    LoanInputs& in = o.inputs;
    in.amountText = values.value(QStringLiteral("--amount"));
    in.rateText = values.value(QStringLiteral("--rate"));
    in.periodText = values.value(QStringLiteral("--period"));
    in.paymentText = values.value(QStringLiteral("--payment"));

    const auto unit = indexIn({QStringLiteral("years"), QStringLiteral("payments")},
                              values.value(QStringLiteral("--unit")));
    const auto frequency = indexIn({QStringLiteral("weekly"), QStringLiteral("fortnightly"),
                                    QStringLiteral("4weekly"), QStringLiteral("monthly")},
                                   values.value(QStringLiteral("--frequency")));
    const auto movement =
        indexIn({QStringLiteral("increasing"), QStringLiteral("decreasing")},
                values.value(QStringLiteral("--movement"), QStringLiteral("increasing")));
    const auto solved = indexIn({QStringLiteral("none"), QStringLiteral("amount"),
                                 QStringLiteral("period"), QStringLiteral("payment")},
                                values.value(QStringLiteral("--solved"), QStringLiteral("none")));
    in.firstPaymentDate =
        QDate::fromString(values.value(QStringLiteral("--first-date")), Qt::ISODate);
    if (!unit) {
        parsed.error = QStringLiteral("--unit must be years or payments");
    } else if (!frequency) {
        parsed.error =
            QStringLiteral("--frequency must be weekly, fortnightly, 4weekly or monthly");
    } else if (!movement) {
        parsed.error = QStringLiteral("--movement must be increasing or decreasing");
    } else if (!solved) {
        parsed.error = QStringLiteral("--solved must be none, amount, period or payment");
    } else if (!in.firstPaymentDate.isValid() || in.firstPaymentDate.year() < 1 ||
               in.firstPaymentDate.year() > 9999) {
        parsed.error = QStringLiteral("--first-date must be a date as YYYY-MM-DD");
    }
    if (!parsed.error.isEmpty()) {
        return parsed;
    }
    in.unit = *unit == 0 ? PeriodUnit::Years : PeriodUnit::Payments;
    in.frequencyIndex = *frequency;
    in.ratesIncreasing = *movement == 0;
    o.solvedBefore = static_cast<SolvedField>(*solved);

    const auto regional = regionalFromOption(values, parsed.error);
    if (!regional) {
        return parsed;
    }
    o.regional = *regional;

    o.features.offset = values.value(QStringLiteral("--offset"));
    o.features.deposit = values.value(QStringLiteral("--deposit"));
    o.features.extra = values.value(QStringLiteral("--extra"));
    o.anyFeatureOption = values.contains(QStringLiteral("--offset")) ||
                         values.contains(QStringLiteral("--deposit")) ||
                         values.contains(QStringLiteral("--extra"));
    o.flags = flags;
    for (const QString& name : spec.valueOptions) {
        if (values.contains(name)) {
            parsed.extra.insert(name, values.value(name));
        }
    }
    parsed.options = o;
    return parsed;
}

Calculation calculate(const LoanOptions& options) {
    Calculation c;
    c.terms.solvedField = options.solvedBefore;
    c.outcome = solveLoan(options.inputs, c.terms, options.regional);
    return c;
}

ScheduleRequest scheduleRequest(const LoanOptions& options, const LoanTerms& terms,
                                QString& error) {
    if (!options.anyFeatureOption) {
        return ScheduleRequest::fromTerms(terms, options.inputs.firstPaymentDate);
    }
    const LoanFeaturesRead read = readLoanFeatures(options.features, options.regional);
    if (!read.ok) {
        error = read.error;
        return {};
    }
    return ScheduleRequest::withFeatures(terms, options.inputs.firstPaymentDate,
                                         terms.paymentsPerYear, terms.daysPerPeriod, read.features);
}

} // namespace Cli
