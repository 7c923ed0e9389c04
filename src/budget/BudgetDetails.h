#pragma once

#include <QString>

// The texts of the Basic Details boxes and the Partner's Details dialog, as
// typed; numbers are read from them only when totals are computed.
struct BudgetDetails {
    QString lastName;
    QString firstName;
    QString payFrequency; // one of the four pay frequencies, or empty
    QString payPerPeriod;
    int budgetType = 0; // 0 "Personal", 1 "Small Business"
    QString partnerFirstName;
    QString partnerPayFrequency;
    QString partnerPayPerPeriod;

    friend bool operator==(const BudgetDetails&, const BudgetDetails&) = default;
};

namespace BudgetType {
constexpr int Personal = 0;
constexpr int SmallBusiness = 1;
} // namespace BudgetType
