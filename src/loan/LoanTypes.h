#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

// The loan's own four payment frequencies, by their position in the frequency list.
namespace LoanFrequency {

constexpr int kCount = 4;
constexpr int kMonthlyIndex = 3;            // the default choice
constexpr std::int32_t kCalendarMonth = -1; // daysPerPeriod of "Monthly"

bool isValidIndex(int index);
QString caption(int index);              // "Weekly", "Fortnightly", "4 Weekly", "Monthly"
std::int32_t paymentsPerYear(int index); // 52, 26, 13, 12
std::int32_t daysPerPeriod(int index);   // 7, 14, 28, or kCalendarMonth
QStringList captions();

} // namespace LoanFrequency

// How the loan period box is read: a number of years, or of payments.
enum class PeriodUnit { Years = 0, Payments = 1 };
QString periodUnitCaption(PeriodUnit unit); // "Years" / "Payments"

// The field the latest calculation solved; None only before the first one.
enum class SolvedField { None, Amount, Period, Payment };

// The loan last calculated. Every amount and rate is single precision: the
// figures people compare with are those of single-precision arithmetic.
struct LoanTerms {
    float loanAmount = 0;
    float payment = 0;
    float totalInterest = 0;
    float annualRatePercent = 0;
    float ratePerPeriod = 0; // annualRatePercent / (paymentsPerYear * 100)
    std::int32_t paymentCount = 0;
    std::int32_t paymentsPerYear = 12;
    std::int32_t daysPerPeriod = LoanFrequency::kCalendarMonth;
    QDate finalPaymentDate;
    SolvedField solvedField = SolvedField::None;
};
