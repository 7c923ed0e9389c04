#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

enum class LenderEventKind { Interest, Repayment, Extra, Lump, Deposit, Rate };

// One dated entry of the schedule, with the balances once it is made.
struct LenderEvent {
    QDate date;
    LenderEventKind kind = LenderEventKind::Interest;
    // Cents. For a rate change: the scheduled repayment from that day on,
    // none inside an interest-only period.
    std::optional<std::int64_t> amount;
    std::int64_t balance = 0;
    std::int64_t offset = 0;
    std::int32_t rate = 0; // rate changes only: the new rate, thousandths of a per cent
};

// Why the scheduled repayment took a new value.
enum class RepaymentReason { Start, InterestOnlyEnd, RateChange };

struct RepaymentChange {
    QDate date;
    std::int64_t repayment = 0; // cents, per repayment period
    RepaymentReason reason = RepaymentReason::Start;
};

// The settings field an input problem belongs to, so that a window can mark
// the box and a command name the option.
enum class LenderField {
    Amount,
    Rate,
    Period,
    Settlement,
    FirstRepayment,
    InterestOnly,
    RateChange,
    Offset,
    Deposit,
    DatedDeposit,
    Extra,
    LumpSum
};

struct LenderIssue {
    LenderField field = LenderField::Amount;
    int index = -1; // the entry of a list field (rate changes, deposits, lump sums)
    QString message;
};

// The same loan worked out as the calculator does, for comparison.
struct DescribedTotals {
    std::int64_t payment = 0;       // cents
    std::int64_t totalInterest = 0; // cents
    std::int32_t paymentCount = 0;
    QDate finalPaymentDate;
};

enum class LenderStatus {
    Ok,
    Invalid, // a setting is refused: issue says which and why
    GaveUp   // not paid off within the give-up limit: message says why
};

struct LenderResult {
    LenderStatus status = LenderStatus::Ok;
    LenderIssue issue; // when Invalid
    QString message;   // why the schedule is not there; empty when Ok

    QDate firstRepayment; // as given, or the default
    // The scheduled repayment worked out at the start, or at the end of the
    // interest-only period when there is one; none when the loan ends inside it.
    std::optional<std::int64_t> repayment;
    std::vector<RepaymentChange> repayments; // that one and each later one
    QDate payoffDate;
    int repaymentCount = 0;
    std::int64_t totalInterest = 0; // cents, the sum of the charges
    // The first charge day, outside an interest-only period, whose balance is
    // above the previous charge day's: the repayments do not cover the interest.
    QDate warningDate;
    std::vector<LenderEvent> events;
    std::optional<DescribedTotals> described;

    bool ok() const { return status == LenderStatus::Ok; }
};
