/*
 * Reads the catalogue file for two uses: C lines give the category names for each section's
 * picker, and R lines give a new budget's default rows. Each function reads the whole file before
 * it clears its output, so a file that cannot be read leaves the lists or sheet untouched. Both
 * filter lines by a one-letter budget-type flag, and both cut every field to a fixed width.
 */
#include "budget/Catalogue.h"

#include "common/FieldSplit.h"
#include "common/NumberText.h"
#include "common/TextFile.h"

namespace {

using FieldSplit::cut;

constexpr int kCategoryFields = 4;
constexpr int kCatalogueRowFields = 8;

bool hasLetter(const QString& line, char letter) {
    return !line.isEmpty() && line.at(0) == QLatin1Char(letter);
}

// A line flagged for the other budget type is skipped; any other flag fits both.
bool fitsBudgetType(const QString& flag, int budgetType) {
    // For example, type 0 skips lines flagged "B" and type 1 skips lines flagged "P"; an empty
    // flag or any other letter fits both types.
    if (budgetType == 0 && flag == QLatin1String("B")) {
        return false;
    }
    if (budgetType == 1 && flag == QLatin1String("P")) {
        return false;
    }
    return true;
}

} // namespace

const QStringList& CategoryLists::forSection(SectionId id) const {
    switch (id) {
    case SectionId::Income:
        return income;
    case SectionId::Expense:
        return expense;
    case SectionId::LongTerm:
        return longTerm;
    case SectionId::Savings:
        break;
    }
    return savings;
}

QString loadCategoryLists(const QString& path, int budgetType, CategoryLists& out) {
    const TextFile::ReadResult read = TextFile::readLines(path);
    if (!read.lines) {
        return read.error;
    }
    // Cleared only after a successful read.
    out = CategoryLists{};
    for (const QString& line : *read.lines) {
        if (!hasLetter(line, 'C')) {
            continue;
        }
        const QStringList fields = FieldSplit::split(line, kCategoryFields);
        const QString name = cut(fields[1], 15);
        const QString kind = cut(fields[2], 10);
        if (!fitsBudgetType(cut(fields[3], 1), budgetType)) {
            continue;
        }
        // An Expense category is offered in the Expense, Long Term and Savings pickers; a kind
        // other than Income or Expense adds nothing.
        if (kind == QLatin1String("Income")) {
            out.income.append(name);
        } else if (kind == QLatin1String("Expense")) {
            out.expense.append(name);
            out.longTerm.append(name);
            out.savings.append(name);
        }
    }
    return QString();
}

QString placeDefaultRows(const QString& path, int budgetType, const QString& mainPayFrequency,
                         BudgetSheet& sheet) {
    const TextFile::ReadResult read = TextFile::readLines(path);
    if (!read.lines) {
        return read.error;
    }
    // Reset only after the file has been read.
    sheet.resetAll();
    for (const QString& line : *read.lines) {
        if (!hasLetter(line, 'R')) {
            continue;
        }
        const QStringList fields = FieldSplit::split(line, kCatalogueRowFields);
        // Field 6 is the type flag and field 2 the section word; fields 3, 4, 5 and 7 give the
        // description, how often, category and months.
        if (!fitsBudgetType(cut(fields[6], 1), budgetType)) {
            continue;
        }
        const auto section = sectionFromWord(cut(fields[2], 10));
        if (!section) {
            continue;
        }
        Row row;
        row[Column::Category] = cut(fields[5], 15);
        row[Column::Description] = cut(fields[3], 60);
        switch (*section) {
        case SectionId::Income:
        case SectionId::Expense:
            row[Column::HowOften] = cut(fields[4], 15);
            break;
        case SectionId::LongTerm: {
            const QString monthsText = cut(fields[7], 3);
            const auto months = NumberText::readWholeNumber(monthsText);
            if (!months) {
                // Stops at the first bad month count; rows placed before it stay in the sheet.
                return NumberText::notAWholeNumberMessage(monthsText);
            }
            // Whole years, truncated toward zero.
            row[Column::HowOften] = QString::number(*months / 12);
            break;
        }
        case SectionId::Savings:
            // Savings rows ignore the file's how-often field.
            row[Column::HowOften] = mainPayFrequency;
            break;
        }
        sheet.section(*section).place(std::move(row));
    }
    return QString();
}
