#pragma once

#include "loan/lender/LenderSettings.h"
#include "statement/StatementTypes.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A loan statement (and its offset account's) replayed day by day as the
// lender works interest out, so that each interest charge on the statement can
// be set against what the loan's terms give. The replay follows the real
// account: every line is applied as the statement has it, the charges
// included, and only the interest is worked out anew. Money is in whole
// cents, rates in thousandths of a per cent, the accrual exact.

// Which day a statement's interest line closes.
enum class InterestDating {
    PeriodEnd, // the line's own day: "interest lines are dated the last day they cover"
    DayAfter   // the day before: "interest lines are dated the day after the period",
               // taken as posted at the end of that day
};

// A rate from its day on.
struct RatePoint {
    QDate date;
    std::int32_t rate = 0; // thousandths of a per cent
};

struct ReplaySettings {
    std::int32_t rate = 0;              // thousandths of a per cent, from the first day
    std::vector<RatePoint> rateChanges; // one a day at most, in any order
    DayCount dayCount = DayCount::Days365;
    InterestDating dating = InterestDating::PeriodEnd;
    std::int64_t tolerance = 5; // cents: a larger difference is flagged
    // The first day replayed; none: the OFX statement's start, else the first line's day.
    std::optional<QDate> from;
    // What is owed before the loan statement's first line; none: from the
    // statement's balances.
    std::optional<std::int64_t> openingBalance;
    // What the offset account holds before its first line; none: from its balances, else 0.
    std::optional<std::int64_t> offsetOpeningBalance;
};

// One interest line of the loan statement against the replay.
struct ReplayCharge {
    QDate date;                     // the line's own date
    QDate from;                     // the first day of the period it covers
    QDate to;                       // the last
    int days = 0;                   // the days replayed into `computed`
    std::int64_t charged = 0;       // cents, as the statement has it
    std::int64_t computed = 0;      // cents, the replay's accrual rounded half up
    std::int64_t withoutOffset = 0; // cents, the same with the offset left out
    bool flagged = false;           // the difference is larger than the tolerance
    // The period began before the replay's first day: computed over the days
    // replayed, and never flagged.
    bool partial = false;
    // The rate that gives the charged amount (rate × charged / computed), in
    // hundred-thousandths of a per cent; none when the rate changes within the
    // period, nothing was computed, or the line is partial.
    std::optional<std::int64_t> impliedRate;
    int line = 0; // in the loan statement's file

    std::int64_t difference() const { return charged - computed; }
};

// The first statement balance that is not what the replay gives there.
struct BalanceMismatch {
    StatementAccount account = StatementAccount::Loan;
    QDate date;
    int line = 0;
    // Both as the statement writes balances (its sign), in cents.
    std::int64_t statement = 0;
    std::int64_t replayed = 0;
};

// The setting a refused replay is about, so that a window can mark its box
// and a command name its option.
enum class ReplayField { Rate, RateChange, From, Tolerance, OpeningBalance, OffsetOpeningBalance };

struct ReplayIssue {
    enum class Kind {
        Settings, // a setting is refused, or one the statement needs is missing
        Statement // the statement cannot be replayed: its line and reason
    };
    Kind kind = Kind::Settings;
    ReplayField field = ReplayField::Rate;             // Settings
    int index = -1;                                    // Settings: the rate change at fault
    StatementAccount account = StatementAccount::Loan; // Statement
    int line = 0;                                      // Statement: 0 for the file as a whole
    QString message;
};

struct ReplayResult {
    std::optional<ReplayIssue> issue; // no answer when there is one
    QDate firstDay;
    std::int64_t openingBalance = 0;       // cents owed before the loan's first line
    std::int64_t offsetOpeningBalance = 0; // cents before the offset's first line
    std::vector<ReplayCharge> charges;     // the interest lines from the first day on
    int flaggedCount = 0;
    std::int64_t totalCharged = 0; // every line's, partial ones included
    std::int64_t totalComputed = 0;
    std::optional<BalanceMismatch> firstBalanceMismatch;
    int balancesCompared = 0; // statement balances set against the replay's

    bool ok() const { return !issue.has_value(); }
};

// Past this many days a replay gives up: no loan statement covers more than
// the lender's schedule (1,200 months), and it keeps every sum within 64 bits.
constexpr int kMaxReplayDays = 36'525;

// Replays the loan statement, and the offset account's beside it when there
// is one (its lines held oldest first, as the readers give them).
ReplayResult replayStatements(const Statement& loan, const Statement* offset,
                              const ReplaySettings& settings);
