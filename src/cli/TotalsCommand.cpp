#include "budget/DataFileNames.h"
#include "budget/FileTotals.h"
#include "cli/Commands.h"
#include "cli/LocaleOption.h"
#include "cli/StandardOutput.h"
#include "common/DataDirectory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <charconv>

namespace {

int fail(const QString& reason) {
    QTextStream(stderr) << "totals: " << reason << '\n';
    return 2;
}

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

// The shortest decimal that reads back as the same 32-bit value (1039.48, not
// the 1039.47998046875 that the value is exactly).
double nearestDecimal(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0;
    std::from_chars(buffer, written.ptr, out);
    return out;
}

QJsonObject totalsJson(const YearlyTotals& t) {
    const auto n = [](Money m) { return QJsonValue(static_cast<qint64>(m.tenThousandths())); };
    return QJsonObject{{QStringLiteral("wages"), n(t.wages)},
                       {QStringLiteral("additionalIncome"), n(t.additionalIncome)},
                       {QStringLiteral("regularExpenses"), n(t.regularExpenses)},
                       {QStringLiteral("longTerm"), n(t.longTerm)},
                       {QStringLiteral("savings"), n(t.savings)},
                       {QStringLiteral("totalIncome"), n(t.totalIncome())},
                       {QStringLiteral("totalExpenses"), n(t.totalExpenses())}};
}

QJsonObject labelsJson(const SummaryLabels& l) {
    return QJsonObject{{QStringLiteral("lbtotalwages"), l.wages},
                       {QStringLiteral("lbtotaladditional"), l.additional},
                       {QStringLiteral("lbtotalincome"), l.income},
                       {QStringLiteral("lbtotalregulars"), l.regulars},
                       {QStringLiteral("lbtotallongterm"), l.longTerm},
                       {QStringLiteral("lbtotalsavings"), l.savings},
                       {QStringLiteral("lbtotalexpenses"), l.expenses}};
}

QJsonArray dissectionJson(const CategoryDissection& dissection) {
    QJsonArray out;
    for (const DissectionEntry& entry : dissection) {
        out.append(QJsonObject{{QStringLiteral("category"), entry.category},
                               {QStringLiteral("total"), nearestDecimal(entry.total)}});
    }
    return out;
}

} // namespace

namespace Cli {

// totals [--dir DIR] [--locale NAME]: the yearly totals of the saved budget as JSON.
int totals(const QStringList& args) {
    QString dir = QStringLiteral(".");
    std::optional<QString> localeName;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--dir") && i + 1 < args.size()) {
            dir = args.at(++i);
        } else if (arg == QLatin1String("--locale") && i + 1 < args.size()) {
            localeName = args.at(++i);
        } else {
            return fail(QStringLiteral("usage: dawnpath-cli totals [--dir DIR] [--locale NAME]"));
        }
    }
    QString localeError;
    const auto chosen = regionalFromOption(localeName, localeError);
    if (!chosen) {
        return fail(localeError);
    }
    const RegionalSettings& regional = *chosen;

    const DataDirectory data(dir);
    const auto path = data.find(DataFileNames::kBudget);
    if (!path) {
        return fail(QStringLiteral("Cannot find file \"%1\" in \"%2\".")
                        .arg(QString(DataFileNames::kBudget), data.path()));
    }
    const FileTotals read = fileTotals(*path, regional);
    if (!read.error.isEmpty()) {
        return fail(read.error);
    }
    const RecalcResult& result = read.result;
    const bool complete = result.status == RecalcStatus::Complete;
    const QJsonObject out{
        {QStringLiteral("status"), statusName(result.status)},
        {QStringLiteral("message"), complete ? QJsonValue() : QJsonValue(result.message)},
        {QStringLiteral("totals"), totalsJson(result.totals)},
        {QStringLiteral("labels"),
         complete ? QJsonValue(labelsJson(summaryLabels(result.totals, regional))) : QJsonValue()},
        {QStringLiteral("dissection"), dissectionJson(result.dissection)}};
    return printOut(QStringLiteral("totals"),
                    QJsonDocument(out).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace Cli
