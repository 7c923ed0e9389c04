#pragma once

#include "budget/Frequency.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QTypeInfo>
#include <array>
#include <optional>

enum class SectionId { Income, Expense, LongTerm, Savings };

// The order of the sections everywhere: sheet, files, totals.
constexpr std::array<SectionId, 4> kSections = {SectionId::Income, SectionId::Expense,
                                                SectionId::LongTerm, SectionId::Savings};

// Cells by column: 0 Category, 1 Description, 2 Amount, 3 How Often (Long
// Term: Amount Required, Life Span (Yrs)).
using Row = std::array<QString, 4>;
// Rows move in memory as bytes, as QString does, so a growing section is not
// copied string by string.
Q_DECLARE_TYPEINFO(Row, Q_RELOCATABLE_TYPE);

namespace Column {
constexpr int Category = 0;
constexpr int Description = 1;
constexpr int Amount = 2;
constexpr int HowOften = 3;
} // namespace Column

struct SectionInfo {
    QString word; // in the data files
    std::array<QString, 4> headers;
    Frequency::List frequencies; // the How Often choices (Long Term has none)
    bool hasFrequencyPicker;
};

const SectionInfo& sectionInfo(SectionId id);

// The section whose word equals the text exactly.
std::optional<SectionId> sectionFromWord(QStringView word);

// One section: a header row (headers()) and entry rows 1..N, N >= 1. The set
// of rows changes only by reset() and place(); editing changes cell texts.
class BudgetSection {
public:
    explicit BudgetSection(SectionId id = SectionId::Income);

    SectionId id() const { return m_id; }
    const std::array<QString, 4>& headers() const { return sectionInfo(m_id).headers; }

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // entryIndex is 0-based: entry row 1 is index 0.
    const Row& row(int entryIndex) const { return m_rows.at(entryIndex); }
    const QList<Row>& rows() const { return m_rows; }
    QString cell(int entryIndex, int column) const;
    void setCell(int entryIndex, int column, const QString& text);

    // Back to one empty entry row.
    void reset();
    // The first row placed after a reset goes into entry row 1, later ones are appended.
    void place(Row row);

private:
    SectionId m_id;
    QList<Row> m_rows;
    bool m_firstPlaced = false;
};

class BudgetSheet {
public:
    BudgetSheet();

    BudgetSection& section(SectionId id) { return m_sections[index(id)]; }
    const BudgetSection& section(SectionId id) const { return m_sections[index(id)]; }

    void resetAll();

private:
    static std::size_t index(SectionId id) { return static_cast<std::size_t>(id); }
    std::array<BudgetSection, 4> m_sections;
};
