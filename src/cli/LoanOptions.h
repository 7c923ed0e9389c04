#pragma once

#include "common/RegionalSettings.h"
#include "loan/OffsetLoan.h"
#include "loan/Schedule.h"
#include "loan/SolveLoan.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace Cli {

// The loan options shared by the loan commands (and the amortisation report):
// each box text exactly as typed, an empty text being a blank box.
struct LoanOptions {
    LoanInputs inputs;
    SolvedField solvedBefore = SolvedField::None;
    RegionalSettings regional;
    FeatureTexts features;
    bool anyFeatureOption = false; // --offset, --deposit or --extra given
    QStringList flags;             // flags allowed and given (such as --every-row)
};

struct OptionsSpec {
    bool features = false;    // --offset, --deposit, --extra
    QStringList valueOptions; // further options with a value, such as --format or --pdf
    QStringList flagOptions;  // further options without a value
};

struct ParsedOptions {
    std::optional<LoanOptions> options;
    QString error;                 // why the arguments are unusable
    QHash<QString, QString> extra; // values of valueOptions
};

ParsedOptions parseLoanOptions(const QStringList& args, const OptionsSpec& spec);

// The calculator as a fresh program run would hold it, after "Calculate".
struct Calculation {
    LoanTerms terms;
    SolveOutcome outcome;
};
Calculation calculate(const LoanOptions& options);

// What the Loan Report window is handed: from the calculator without feature
// options, from the features window with them.
ScheduleRequest scheduleRequest(const LoanOptions& options, const LoanTerms& terms, QString& error);

} // namespace Cli
