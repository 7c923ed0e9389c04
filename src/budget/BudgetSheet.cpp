#include "budget/BudgetSheet.h"

namespace {

SectionInfo makeInfo(const char* word, const char* amount, const char* howOften,
                     Frequency::List list, bool picker) {
    return SectionInfo{QString::fromLatin1(word),
                       {QStringLiteral("Category"), QStringLiteral("Description"),
                        QString::fromLatin1(amount), QString::fromLatin1(howOften)},
                       list,
                       picker};
}

} // namespace

const SectionInfo& sectionInfo(SectionId id) {
    using Frequency::List;
    static const std::array<SectionInfo, 4> infos = {
        makeInfo("Income", "Amount", "How Often", List::All, true),
        makeInfo("Expense", "Amount", "How Often", List::All, true),
        makeInfo("Long Term", "Amount Required", "Life Span (Yrs)", List::All, false),
        makeInfo("Savings", "Amount", "How Often", List::Pay, true),
    };
    return infos[static_cast<std::size_t>(id)];
}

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
    return m_rows.at(entryIndex).at(static_cast<std::size_t>(column));
}

void BudgetSection::setCell(int entryIndex, int column, const QString& text) {
    m_rows[entryIndex].at(static_cast<std::size_t>(column)) = text;
}

void BudgetSection::reset() {
    m_rows = {Row{}};
    m_firstPlaced = false;
}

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
