#include "loan/LoanTypes.h"

#include <array>

namespace LoanFrequency {

namespace {

struct Row {
    const char* caption;
    std::int32_t paymentsPerYear;
    std::int32_t daysPerPeriod;
};

constexpr std::array<Row, count> rows = {{
    {"Weekly", 52, 7},
    {"Fortnightly", 26, 14},
    {"4 Weekly", 13, 28},
    {"Monthly", 12, calendarMonth},
}};

const Row& row(int index) {
    return rows[static_cast<size_t>(isValidIndex(index) ? index : monthlyIndex)];
}

} // namespace

bool isValidIndex(int index) {
    return index >= 0 && index < count;
}

QString caption(int index) {
    return QString::fromLatin1(row(index).caption);
}

std::int32_t paymentsPerYear(int index) {
    return row(index).paymentsPerYear;
}

std::int32_t daysPerPeriod(int index) {
    return row(index).daysPerPeriod;
}

QStringList captions() {
    QStringList out;
    for (const Row& r : rows) {
        out << QString::fromLatin1(r.caption);
    }
    return out;
}

} // namespace LoanFrequency

QString periodUnitCaption(PeriodUnit unit) {
    return unit == PeriodUnit::Years ? QStringLiteral("Years") : QStringLiteral("Payments");
}
