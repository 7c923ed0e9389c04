#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

// What a column of a CSV statement holds.
enum class CsvColumn : std::uint8_t {
    Skip,
    Date,
    Description,
    Amount,
    Debit,
    Credit,
    Balance,
    Account
};

// Where a statement's columns are. A date and either one signed amount or a
// debit and a credit column are needed; several description columns are
// joined with a blank.
struct CsvLayout {
    std::vector<CsvColumn> columns; // in the order of the file
    int date = -1;                  // -1: no such column
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int balance = -1;
    int account = -1;
    std::vector<int> descriptions;

    struct Made;
    // Checks the columns and finds where each is.
    static Made from(const std::vector<CsvColumn>& columns);
};

struct CsvLayout::Made {
    std::optional<CsvLayout> layout; // no value when the columns do not make a statement
    QString error;
};

// The user's list: date, description, amount, debit, credit, balance and
// skip, in the order of the file, apart by commas ("date,description,amount").
CsvLayout::Made parseColumnList(const QString& list);

// The list's text again ("date,description,amount,skip,balance").
QString columnListText(const std::vector<CsvColumn>& columns);

// A header line whose names give a date and an amount (or a debit and a
// credit) column: "Date", "Narrative", "Debit Amount", "Balance (AUD)". A
// later column of a name already seen is skipped, but descriptions add up.
std::optional<CsvLayout> recogniseHeader(const QStringList& names);

// What one header name means; Skip for a name not known.
CsvColumn columnNamed(QStringView name);
