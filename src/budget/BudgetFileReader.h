#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/CommaGuard.h"
#include "common/TextFile.h"

#include <QString>
#include <QStringView>
#include <optional>

// The file's H and R lines one at a time, each read as readBudgetFile() reads
// it, for readers that need not keep every row.
class BudgetFileReader {
public:
    explicit BudgetFileReader(const QString& path);

    // Why the file cannot be read; empty when it can.
    const QString& error() const { return m_error; }
    // Whether the file holds no bytes at all.
    bool isEmpty() const { return m_empty; }

    enum class Kind { Header, Row };
    // Moves to the next H or R line; none after the last.
    std::optional<Kind> next();
    // Back to the first line.
    void restart();

    // An H line: its values go into the details until one cannot be used; the
    // error text then, empty otherwise.
    QString header(BudgetDetails& details) const;
    // An R line: the section its word names, if any.
    std::optional<SectionId> section() const;
    // An R line: its cells, as kept.
    Row row();

private:
    QString field(QStringView text) const;
    QString kept(QStringView text, int column);

    std::optional<TextFile::Lines> m_lines;
    QString m_error;
    bool m_empty = true;
    std::optional<CommaGuard::Substitutes> m_subs;
    QStringView m_line;
    Row m_before; // the cells of the row before, which the next mostly repeats
};
