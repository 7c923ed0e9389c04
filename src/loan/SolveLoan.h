#pragma once

#include "common/Result.h"
#include "loan/CalculatedLoan.h"
#include "loan/LoanTypes.h"

#include <QDate>
#include <QString>

class RegionalSettings;

// What the calculator window hands over: its boxes as typed and its choices.
struct LoanInputs {
    QString amountText;
    QString rateText;
    QString periodText;
    QString paymentText;
    PeriodUnit unit = PeriodUnit::Years;
    int frequencyIndex = LoanFrequency::kMonthlyIndex;
    QDate firstPaymentDate;
    bool ratesIncreasing = true;
};

enum class SolveStatus {
    Ok,      // solved; the boxes, interest label and table are to be shown
    Invalid, // "One or more values entered are invalid"
    Error    // any other refusal (conversion error naming the text, too long a loan)
};

// A successful calculation: the new terms, the boxes as they are to read
// afterwards (the solved one replaced, the unit switched to Payments for a
// solved period), the total interest label and the rate movement table.
struct SolvedLoan {
    CalculatedLoan loan;
    QString amountText;
    QString periodText;
    PeriodUnit unit = PeriodUnit::Years;
    QString paymentText;
    QString interestLabel; // total interest in MoneyLabelFormat
    // Why the table is blank, when it is; shown beside a success.
    const QString& note() const { return loan.rateTable.note; }
};

// A refused calculation. The terms as they stand once the figures before the
// refusal are read (the results of the last success kept), which the command
// prints; a window keeps the loan it last calculated instead.
struct SolveRefusal {
    SolveStatus status = SolveStatus::Error;
    QString message;
    LoanTerms partlyRead;
};

// The field to solve is chosen before anything is read, so that the arrow
// shows it even when the rest is refused.
struct SolveOutcome : Result<SolvedLoan, SolveRefusal> {
    SolveOutcome(SolvedField field, Result<SolvedLoan, SolveRefusal> result)
        : Result(std::move(result)), solvedField(field) {}
    SolvedField solvedField = SolvedField::None;

    SolveStatus status() const { return ok() ? SolveStatus::Ok : error().status; }
    // The refusal, or the note of a success (empty unless the table is blank).
    const QString& message() const { return ok() ? value().note() : error().message; }
};

extern const char* const kInvalidValuesMessage; // "One or more values entered are invalid"

// The "Calculate" button: chooses the field to solve (from the current terms'
// solved field), reads the boxes and solves. The current terms are never
// changed; the outcome holds new ones or the refusal.
SolveOutcome solveLoan(const LoanInputs& inputs, const LoanTerms& current,
                       const RegionalSettings& regional);

// The rate box's up-down: the rate (0 when blank) in single precision moved by
// a quarter point, written back as the shortest text that holds that value.
// The new box text, or the conversion error naming the text.
using RateStep = Result<QString>;
RateStep stepRateText(const QString& rateText, bool up, const RegionalSettings& regional);
