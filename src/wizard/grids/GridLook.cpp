/*
 * Maps each section to its grid's object name, its page caption and its pickers' object names,
 * through one static table indexed by the section's enum value. The table's rows must therefore
 * stay in SectionId order. Captions are only marked for extraction here and translated when asked
 * for, in the "SectionInfo" context.
 */
#include "wizard/grids/GridLook.h"

#include <QCoreApplication>

namespace GridLook {

namespace {

// A section's grid, its page and its pickers, in the order of SectionId.
struct SectionLook {
    const char* grid;
    const char* tab;
    const char* categoryPicker;
    const char* frequencyPicker; // none: column 3 is typed
};

const SectionLook& sectionLook(SectionId id) {
    static const std::array<SectionLook, 4> looks = {{
        {"gridincome", QT_TRANSLATE_NOOP("SectionInfo", "Additional Income"), "incomecategory",
         "incomefrequency"},
        {"gridexpenses", QT_TRANSLATE_NOOP("SectionInfo", "Regular Expenses"), "expensecategory",
         "expensefrequency"},
        // The tab caption carries a trailing blank.
        {"gridlongterm", QT_TRANSLATE_NOOP("SectionInfo", "Long Term "), "longtermcategory",
         nullptr},
        {"gridsavings", QT_TRANSLATE_NOOP("SectionInfo", "Savings"), "savingscategory",
         "savingsfrequency"},
    }};
    // The table has four rows, so the id must be one of the four sections.
    return looks[static_cast<std::size_t>(id)];
}

} // namespace

std::array<int, 4> columnWidths(SectionId id) {
    if (id == SectionId::LongTerm) {
        // Both sets of widths add up to 587 pixels: Long Term gives 29 from the second column and
        // 2 from the fourth to the third.
        return {109, 282, 106, 90};
    }
    return {109, 311, 75, 92};
}

PickerNames pickerNames(SectionId id) {
    const SectionLook& look = sectionLook(id);
    // Long Term's null frequency name becomes an empty string, which tells the grid to build no
    // frequency picker.
    return {QString::fromLatin1(look.categoryPicker), QString::fromLatin1(look.frequencyPicker)};
}

QString gridName(SectionId id) {
    return QString::fromLatin1(sectionLook(id).grid);
}

QString tabCaption(SectionId id) {
    return QCoreApplication::translate("SectionInfo", sectionLook(id).tab);
}

} // namespace GridLook
