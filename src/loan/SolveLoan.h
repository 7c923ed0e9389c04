#pragma once

#include "loan/LoanTypes.h"
#include "loan/RateMovementTable.h"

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
    int frequencyIndex = LoanFrequency::monthlyIndex;
    QDate firstPaymentDate;
    bool ratesIncreasing = true;
};

enum class SolveStatus {
    Ok,      // solved; the boxes, interest label and table are to be shown
    Invalid, // "One or more values entered are invalid"
    Error    // any other refusal (conversion error naming the text, too long a loan)
};

struct SolveOutcome {
    SolveStatus status = SolveStatus::Ok;
    QString message; // empty when status is Ok, unless the table is blank for a reason
    // Chosen before anything is read, so the arrow shows it even on failure.
    SolvedField solvedField = SolvedField::None;

    // The boxes as they are to read afterwards: the inputs, with the solved one
    // replaced on success (and the unit switched to Payments for a solved period).
    QString amountText;
    QString periodText;
    PeriodUnit unit = PeriodUnit::Years;
    QString paymentText;

    // Only on success:
    QString interestLabel; // total interest in MoneyLabelFormat
    RateMovementTable rateTable;

    bool ok() const { return status == SolveStatus::Ok; }
};

extern const char* const invalidValuesMessage; // "One or more values entered are invalid"

// The "Calculate" button: chooses the field to solve, reads the boxes, solves,
// and settles the terms. On failure the terms hold what was read before the
// failure (see the outcome's message); payment, total interest and final date
// keep the last successful values.
SolveOutcome solveLoan(const LoanInputs& inputs, LoanTerms& terms,
                       const RegionalSettings& regional);

// The rate box's up-down: the rate (0 when blank) in single precision moved by
// a quarter point, written back as the shortest text that holds that value.
struct RateStep {
    bool ok = true;
    QString text;  // the new box text, when ok
    QString error; // the conversion error naming the text, when not ok
};
RateStep stepRateText(const QString& rateText, bool up, const RegionalSettings& regional);
