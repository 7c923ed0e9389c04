#pragma once

#include "loan/lender/LenderResult.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

class RegionalSettings;

// The lender's schedule as the windows and the report show it: money to the
// cent in the user's currency form, dates in the short date form.
namespace LenderTexts {

QString money(std::int64_t cents, const RegionalSettings& regional);
// A rate in thousandths of a per cent, with its three decimals: "6.125%".
QString rate(std::int32_t thousandths, const RegionalSettings& regional);

// "Interest charged", "Repayment", ...
QString kindCaption(LenderEventKind kind);

// The schedule's columns: Date, Event, Amount, Loan Balance, Offset Balance.
constexpr int kColumnCount = 5;
QStringList headers();
// One row per event, with the settlement first and the total interest last.
QList<QStringList> rows(const LenderResult& result, std::int64_t loanAmount,
                        std::int64_t openingOffset, QDate settlement,
                        const RegionalSettings& regional);

// Whole calendar months from one date to another, negative when it is earlier.
int monthsBetween(QDate from, QDate to);

// The figures the calculator shows for a schedule.
struct Summary {
    QString repayment;      // "$2,997.76", or why there is none
    QString payoffDate;     // short date
    QString repaymentCount; // "361"
    QString totalInterest;
    // Beside the described method's figures:
    QString interestDifference; // "$12.34 more"
    QString payoffDifference;   // "2 months sooner"
    QString warning;            // empty unless the repayments stop covering the interest
};
Summary summary(const LenderResult& result, const RegionalSettings& regional);

} // namespace LenderTexts
