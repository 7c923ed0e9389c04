/*
 * Keeps the four payment frequencies in one fixed table of caption, payments per year and days per
 * period, and answers each lookup by index from it. An index outside 0 to kCount - 1 falls back to
 * the Monthly row, so no lookup fails. Captions are stored untranslated and translated at each
 * call.
 */
#include "loan/LoanTypes.h"

#include <QCoreApplication>
#include <array>

namespace LoanFrequency {

namespace {

struct Row {
    const char* caption;
    std::int32_t paymentsPerYear;
    std::int32_t daysPerPeriod;
};

// kMonthlyIndex names the fourth row, Monthly, so this order must stay in step with it.
constexpr std::array<Row, kCount> kRows = {{
    {QT_TRANSLATE_NOOP("LoanFrequency", "Weekly"), 52, 7},
    {QT_TRANSLATE_NOOP("LoanFrequency", "Fortnightly"), 26, 14},
    {QT_TRANSLATE_NOOP("LoanFrequency", "4 Weekly"), 13, 28},
    {QT_TRANSLATE_NOOP("LoanFrequency", "Monthly"), 12, kCalendarMonth},
}};

const Row& row(int index) {
    // An index of 7 or -1 reads row 3: 12 payments a year and kCalendarMonth days.
    return kRows[static_cast<size_t>(isValidIndex(index) ? index : kMonthlyIndex)];
}

} // namespace

bool isValidIndex(int index) {
    return index >= 0 && index < kCount;
}

QString caption(int index) {
    return QCoreApplication::translate("LoanFrequency", row(index).caption);
}

std::int32_t paymentsPerYear(int index) {
    return row(index).paymentsPerYear;
}

std::int32_t daysPerPeriod(int index) {
    return row(index).daysPerPeriod;
}

QStringList captions() {
    QStringList out;
    for (const Row& r : kRows) {
        out << QCoreApplication::translate("LoanFrequency", r.caption);
    }
    return out;
}

} // namespace LoanFrequency

QString periodUnitCaption(PeriodUnit unit) {
    return unit == PeriodUnit::Years ? QCoreApplication::translate("PeriodUnit", "Years")
                                     : QCoreApplication::translate("PeriodUnit", "Payments");
}
