#include "wizard/grids/GridLook.h"

namespace GridLook {

QColor headerColour() {
    return QColor(0xE2, 0xA8, 0x6D);
}
QColor dataColour() {
    return QColor(0xF3, 0xDA, 0xC2);
}
QColor amountHeaderColour() {
    return QColor(0x60, 0x7C, 0xB0);
}
QColor amountDataColour() {
    return QColor(0xDE, 0xE4, 0xEF);
}

QFont font() {
    // Where "MS Sans Serif" is missing, Arial's metrics are the closest kin;
    // a wider face would clip the headers in their fixed columns.
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans")});
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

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

} // namespace GridLook
