#pragma once

#include "common/Money.h"
#include "common/Result.h"
#include "loan/LoanTypes.h"
#include "loan/RateMovementTable.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class RegionalSettings;

// What the household's own budget can borrow, whether it carries the loan last
// calculated, and how far rates can rise before it cannot. The budget arrives
// as the recalculation's two yearly totals, so the loan needs nothing of the
// budget; every amount is worked out as the calculator's solves work it out.
namespace Affordability {

constexpr float kDefaultBufferPoints = 3.0f;
constexpr float kMaxBufferPoints = 10.0f;
// Rates are tried in hundredths of a point up to 100 per cent.
constexpr int kHighestRateTried = 10000;

struct Choices {
    bool includesLoan = false; // the budget already holds this loan's repayments
    float bufferPoints = kDefaultBufferPoints;
};

struct Figures {
    QString error; // why there are no figures; empty when they hold

    Money surplusPerYear; // total income minus total expenses
    std::int32_t paymentsPerYear = 0;
    float surplusPerPayment = 0;
    // Per payment, in cents as shown: the surplus per payment, and the loan's
    // payment too when the budget already holds it.
    std::int64_t capacityCents = 0;
    float capacity = 0; // the capacity shown, as the calculator reads it typed
    float loanPayment = 0;
    bool fits = false;      // the capacity shown covers the payment shown
    std::int64_t spare = 0; // cents: the capacity less the payment, as shown; below 0 when short

    float bufferPoints = 0;
    float bufferedRatePercent = 0;
    // None when the amount is beyond any figure a loan may reach.
    std::optional<float> borrowingAtRate;
    std::optional<float> borrowingAtBufferedRate;

    bool hasWholePayments = false;           // without them no rate can be tried
    std::optional<float> highestRatePercent; // none when not even 0 per cent fits
    std::optional<float> rateRise;           // from today's rate, in percentage points

    bool ok() const { return error.isEmpty(); }
};

// `terms` as a successful calculation left them.
Figures assess(Money totalIncome, Money totalExpenses, const LoanTerms& terms,
               const Choices& choices);

// The rows (1 to 20) of the calculator's rate table whose new payment, as
// shown, is more than the capacity shown; blank rows are never among them.
QList<int> uncoveredRows(const RateMovementTable& table, const Figures& figures);

// The buffer box or option: a number in the locale's notation from 0 to 10.
using BufferRead = Result<float>; // the points, or why there are none
extern const char* const kBufferRangeMessage;
// "The buffer must be a number from 0 to 10 percentage points"
BufferRead readBufferPoints(const QString& text, const RegionalSettings& regional);

} // namespace Affordability
