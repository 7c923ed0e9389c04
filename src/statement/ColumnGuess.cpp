/*
 * Guesses column meanings for a CSV preview that has no header, in two passes. First, a row counts
 * as a transaction when any of its trimmed fields reads as a date, and the widest such row sets
 * the number of columns. Then each column is classed by its non-empty cells in those rows only.
 * Meanings are given by position: the earliest date column, the earliest text column, and the
 * amount columns by how many of them there are.
 */
#include "statement/ColumnGuess.h"

#include "statement/StatementAmount.h"
#include "statement/StatementDate.h"

namespace {

enum class Holds { Nothing, Dates, Amounts, Text };

bool isDate(const QString& text) {
    const WrittenDate date = WrittenDate::read(text);
    return date.readsAs(DateOrder::DayFirst) || date.readsAs(DateOrder::MonthFirst);
}

bool isAmount(const QString& text) {
    const AmountReading reading = readAmount(text);
    // A field counts as an amount when it reads with either a point or a comma as the decimal
    // mark.
    return reading.point || reading.comma;
}

// What the column holds in every row that is a transaction (one with a date).
Holds holds(const std::vector<const QStringList*>& rows, int column) {
    bool dates = true;
    bool amounts = true;
    bool any = false;
    for (const QStringList* row : rows) {
        const QString text = row->value(column).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        any = true;
        dates = dates && isDate(text);
        amounts = amounts && isAmount(text);
    }
    if (!any) {
        return Holds::Nothing;
    }
    // Dates win over amounts, so a column whose every cell reads both ways counts as dates. A
    // single cell that is neither makes the whole column text.
    return dates ? Holds::Dates : amounts ? Holds::Amounts : Holds::Text;
}

} // namespace

std::vector<CsvColumn> guessColumns(const CsvPreview& preview) {
    std::vector<const QStringList*> transactions;
    qsizetype width = 0;
    for (const QStringList& row : preview.rows) {
        for (const QString& field : row) {
            if (isDate(field.trimmed())) {
                transactions.push_back(&row);
                width = std::max(width, row.size());
                break;
            }
        }
    }
    // Every column starts as Skip. The loops below change only the first date column, the first
    // text column and at most three amount columns.
    std::vector<CsvColumn> columns(size_t(width), CsvColumn::Skip);
    std::vector<int> amountColumns;
    bool date = false;
    bool description = false;
    for (int c = 0; c < int(width); ++c) {
        switch (holds(transactions, c)) {
        case Holds::Dates:
            if (!date) {
                columns[size_t(c)] = CsvColumn::Date;
                date = true;
            }
            break;
        case Holds::Amounts:
            amountColumns.push_back(c);
            break;
        case Holds::Text:
            if (!description) {
                columns[size_t(c)] = CsvColumn::Description;
                description = true;
            }
            break;
        case Holds::Nothing:
            break;
        }
    }
    static const std::vector<CsvColumn> kOne{CsvColumn::Amount};
    static const std::vector<CsvColumn> kTwo{CsvColumn::Amount, CsvColumn::Balance};
    static const std::vector<CsvColumn> kThree{CsvColumn::Debit, CsvColumn::Credit,
                                               CsvColumn::Balance};
    // Four or more amount columns also take the three meanings; the loop below stops at three, so
    // the rest stay Skip. Example: amounts in columns 2 and 4 make column 2 Amount and column 4
    // Balance.
    const std::vector<CsvColumn>& meanings = amountColumns.size() == 1   ? kOne
                                             : amountColumns.size() == 2 ? kTwo
                                                                         : kThree;
    for (size_t i = 0; i < amountColumns.size() && i < meanings.size(); ++i) {
        columns[size_t(amountColumns[i])] = meanings[i];
    }
    return columns;
}
