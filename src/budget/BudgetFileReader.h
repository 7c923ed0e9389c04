#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/CommaGuard.h"
#include "budget/ReadGaps.h"
#include "common/TextFile.h"

#include <QString>
#include <QStringView>
#include <optional>

// The file's H and R lines one at a time, each read as readBudgetFile() reads
// it, for readers that need not keep every row. Lines of another letter, and
// rows of no section, are passed over and counted in the gaps; a line holding
// a NUL byte is no text and stops the reading with an error.
class BudgetFileReader {
public:
    explicit BudgetFileReader(const QString& path);

    // Why the file cannot be read, or why reading stopped; empty while it can.
    const QString& error() const { return m_error; }
    // What the lines met so far could not give; each line counts once,
    // however often the file is read again.
    const ReadGaps& gaps() const { return m_gaps; }
    // Whether the file holds no bytes at all.
    bool isEmpty() const { return m_empty; }

    enum class Kind { Header, Row };
    // Moves to the next H line, or R line of a section; none after the last,
    // or at a line that cannot be read (see error()).
    std::optional<Kind> next();
    // Back to the first line.
    void restart();

    // An H line: its values go into the details until one cannot be used; the
    // error text then, empty otherwise. A pay frequency or budget type that
    // names none is left out and counted in the gaps.
    QString header(BudgetDetails& details);
    // An R line: the section its word names.
    std::optional<SectionId> section() const { return m_section; }
    // An R line: its cells, as kept.
    Row row();

private:
    QString field(QStringView text) const;
    QString kept(QStringView text, int column);
    // Whether a line that is no H or R line belongs to the file's frame.
    bool isFrameLine() const;
    void notRead();
    void refuse(const QString& what, const QString& text);

    QString m_path;
    std::optional<TextFile::Lines> m_lines;
    QString m_error;
    ReadGaps m_gaps;
    int m_lineNumber = 0;
    int m_linesSeen = 0;  // the furthest line met in any pass
    bool m_fresh = false; // whether this line is met for the first time
    std::optional<SectionId> m_section;
    bool m_empty = true;
    std::optional<CommaGuard::Substitutes> m_subs;
    QStringView m_line;
    Row m_before; // the cells of the row before, which the next mostly repeats
};
