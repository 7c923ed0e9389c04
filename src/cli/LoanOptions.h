#pragma once

#include "common/RegionalSettings.h"
#include "loan/OffsetLoan.h"
#include "loan/Schedule.h"
#include "loan/SolveLoan.h"

#include <QString>
#include <optional>

class Clock;

namespace Cli {

class CommandLine;

// The loan options shared by the loan commands (and the amortisation report):
// each box text exactly as typed, an empty text or a box left out being a
// blank box.
struct LoanOptions {
    LoanInputs inputs;
    SolvedField solvedBefore = SolvedField::None;
    RegionalSettings regional;
    FeatureTexts features;
    bool anyFeatureOption = false; // --offset, --deposit or --extra given
};

struct ParsedOptions {
    std::optional<LoanOptions> options;
    QString error; // why the arguments are unusable
};

// The loan options of a command's parsed arguments; the first payment is
// today when no date is given.
ParsedOptions readLoanOptions(const CommandLine& line, const Clock& clock);

// The calculator as a fresh program run would hold it, after "Calculate".
struct Calculation {
    LoanInputs inputs;
    SolveOutcome outcome;
    // The new terms, or those read before the refusal.
    LoanTerms terms;
};
Calculation calculate(const LoanOptions& options);

// What the Loan Report window is handed: from the calculator without feature
// options, from the features window with them.
ScheduleRequest scheduleRequest(const LoanOptions& options, const LoanTerms& terms, QString& error);

} // namespace Cli
