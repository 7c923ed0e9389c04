/*
 * Holds the fixed description of the four sections and the rows each one holds. sectionInfo()
 * builds a static table in SectionId order, and sectionFromWord() maps a file's section word back
 * to an id through it. BudgetSection always has at least one row: reset() leaves one empty row,
 * and place() fills that row before it appends, so a loaded section has no empty row ahead of its
 * entries.
 */
#include "budget/BudgetSheet.h"

#include <QCoreApplication>

namespace {

// The headers are in Column order: Category, Description, then the section's amount and how-often
// captions.
SectionInfo makeInfo(const char* word, const char* amount, const char* howOften,
                     Frequency::List list, bool picker) {
    return SectionInfo{QString::fromLatin1(word),
                       {QCoreApplication::translate("SectionInfo", "Category"),
                        QCoreApplication::translate("SectionInfo", "Description"),
                        QCoreApplication::translate("SectionInfo", amount),
                        QCoreApplication::translate("SectionInfo", howOften)},
                       list,
                       picker};
}

} // namespace

const SectionInfo& sectionInfo(SectionId id) {
    using Frequency::List;
    // The captions are translated once, when first asked for: the program
    // installs its translation before it makes any window.
    static const std::array<SectionInfo, 4> infos = {
        makeInfo("Income", QT_TRANSLATE_NOOP("SectionInfo", "Amount"),
                 QT_TRANSLATE_NOOP("SectionInfo", "How Often"), List::All, true),
        makeInfo("Expense", QT_TRANSLATE_NOOP("SectionInfo", "Amount"),
                 QT_TRANSLATE_NOOP("SectionInfo", "How Often"), List::All, true),
        makeInfo("Long Term", QT_TRANSLATE_NOOP("SectionInfo", "Amount Required"),
                 QT_TRANSLATE_NOOP("SectionInfo", "Life Span (Yrs)"), List::All, false),
        makeInfo("Savings", QT_TRANSLATE_NOOP("SectionInfo", "Amount"),
                 QT_TRANSLATE_NOOP("SectionInfo", "How Often"), List::Pay, true),
    };
    // Indexed by the enum's value, so the table must list the sections in SectionId order.
    return infos[static_cast<std::size_t>(id)];
}

// Case-sensitive and exact: "income" or "Income " gives no section.
std::optional<SectionId> sectionFromWord(QStringView word) {
    for (const SectionId id : kSections) {
        if (sectionInfo(id).word == word) {
            return id;
        }
    }
    return std::nullopt;
}

BudgetSection::BudgetSection(SectionId id) : m_id(id) {
    reset();
}

QString BudgetSection::cell(int entryIndex, int column) const {
    // Uses at() for both the row and the column.
    return m_rows.at(entryIndex).at(static_cast<std::size_t>(column));
}

void BudgetSection::setCell(int entryIndex, int column, const QString& text) {
    m_rows[entryIndex].at(static_cast<std::size_t>(column)) = text;
}

void BudgetSection::reset() {
    m_rows = {Row{}};
    m_firstPlaced = false;
}

// For example, after reset() placing A and then B gives the rows [A, B], not [empty, A, B].
void BudgetSection::place(Row row) {
    if (!m_firstPlaced) {
        m_rows.first() = std::move(row);
        m_firstPlaced = true;
        return;
    }
    m_rows.append(std::move(row));
}

BudgetSheet::BudgetSheet()
    : m_sections{BudgetSection(SectionId::Income), BudgetSection(SectionId::Expense),
                 BudgetSection(SectionId::LongTerm), BudgetSection(SectionId::Savings)} {}

void BudgetSheet::resetAll() {
    for (BudgetSection& section : m_sections) {
        section.reset();
    }
}
