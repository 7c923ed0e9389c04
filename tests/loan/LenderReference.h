#pragma once

#include "loan/lender/LenderResult.h"
#include "loan/lender/LenderSettings.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A second, slow reading of the lender's method, written from its rules
// alone: the calendar from year and month arithmetic, the accrual as a
// reduced fraction, the repayment from the plain annuity formula. The tests
// hold the schedule against it.
struct ReferenceEvent {
    QDate date;
    LenderEventKind kind = LenderEventKind::Interest;
    std::optional<std::int64_t> amount;
    std::int64_t balance = 0;
    std::int64_t offset = 0;

    friend bool operator==(const ReferenceEvent&, const ReferenceEvent&) = default;
};

struct ReferenceResult {
    bool gaveUp = false;
    std::optional<std::int64_t> repayment;
    QDate payoffDate;
    int repaymentCount = 0;
    std::int64_t totalInterest = 0;
    QDate warningDate;
    std::vector<ReferenceEvent> events;
};

ReferenceResult referenceSchedule(const LenderSettings& settings);

// The scheduled repayment by the plain formula in long double, a tie being
// anything within a ten-millionth of a cent of the boundary.
std::int64_t referenceRepayment(std::int64_t balance, std::int32_t rate, std::int64_t months,
                                LenderFrequency frequency, RepaymentMethod method,
                                RepaymentRounding rounding);
