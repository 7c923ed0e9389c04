#include "wizard/grids/GridLook.h"

namespace GridLook {

std::array<int, 4> columnWidths(SectionId id) {
    if (id == SectionId::LongTerm) {
        return {109, 282, 106, 90};
    }
    return {109, 311, 75, 92};
}

PickerNames pickerNames(SectionId id) {
    switch (id) {
    case SectionId::Income:
        return {QStringLiteral("incomecategory"), QStringLiteral("incomefrequency")};
    case SectionId::Expense:
        return {QStringLiteral("expensecategory"), QStringLiteral("expensefrequency")};
    case SectionId::LongTerm:
        return {QStringLiteral("longtermcategory"), QString()};
    case SectionId::Savings:
        return {QStringLiteral("savingscategory"), QStringLiteral("savingsfrequency")};
    }
    return {};
}

QString gridName(SectionId id) {
    switch (id) {
    case SectionId::Income:
        return QStringLiteral("gridincome");
    case SectionId::Expense:
        return QStringLiteral("gridexpenses");
    case SectionId::LongTerm:
        return QStringLiteral("gridlongterm");
    case SectionId::Savings:
        return QStringLiteral("gridsavings");
    }
    return {};
}

QString tabCaption(SectionId id) {
    switch (id) {
    case SectionId::Income:
        return QStringLiteral("Additional Income");
    case SectionId::Expense:
        return QStringLiteral("Regular Expenses");
    case SectionId::LongTerm:
        return QStringLiteral("Long Term ");
    case SectionId::Savings:
        return QStringLiteral("Savings");
    }
    return {};
}

} // namespace GridLook
