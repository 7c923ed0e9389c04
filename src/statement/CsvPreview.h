#pragma once

#include "statement/CsvColumns.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

// The first records of a CSV file as its fields, for a person to say which
// column holds what.
struct CsvPreview {
    QChar delimiter;
    std::vector<QStringList> rows; // each record's fields; blank lines left out
    std::vector<int> lines;        // where each row starts in the file
    // The header line of known names among the rows, and its columns.
    std::optional<int> headerRow;
    std::optional<CsvLayout> header;
};

CsvPreview previewCsv(const QByteArray& bytes, int maxRows);
