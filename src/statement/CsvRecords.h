#pragma once

#include "common/TextFile.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// Cuts CSV text into records: fields apart by one delimiter; a field that
// starts with a double quote may hold delimiters, line breaks and "" for a
// quote. A quote inside an unquoted field is an ordinary character.
class CsvRecords {
public:
    enum class Step { Record, End, Unclosed, Binary };

    CsvRecords(TextFile::Lines& lines, QChar delimiter);

    // Reads the next record. Unclosed: a quoted field runs to the end of the
    // file; Binary: the record holds a NUL character.
    Step next();

    qsizetype fieldCount() const { return m_fields.size(); }
    // The field, trimmed; empty beyond the last (and for -1). Valid until next().
    QStringView field(qsizetype i) const;
    // Where the record starts, from 1.
    int line() const { return m_start; }
    bool blank() const;

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    void scan(QStringView text, State& state) const;
    void split(QStringView text);

    TextFile::Lines& m_lines;
    QChar m_delimiter;
    int m_lineNo = 0;
    int m_start = 0;
    QString m_record;   // a record that holds a quote
    QString m_unquoted; // its quoted fields without their quotes; never grows while in use
    QVarLengthArray<QStringView, 16> m_fields;
};

// The delimiter of most of the first lines: a tab, a semicolon or a comma.
// Reads some lines, then starts the lines again.
QChar detectDelimiter(TextFile::Lines& lines);
