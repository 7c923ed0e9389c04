/*
 * Reads at most maxRows non-blank records for the mapping step. The delimiter is detected first,
 * which reads some lines and then restarts them. The records are then split, and the first row
 * whose names form a valid layout is marked as the header. Reading also stops at the end of the
 * file, or at a record that is unclosed or binary.
 */
#include "statement/CsvPreview.h"

#include "common/TextFile.h"
#include "statement/CsvRecords.h"

CsvPreview previewCsv(const QByteArray& bytes, int maxRows) {
    CsvPreview preview;
    TextFile::Lines lines(bytes);
    preview.delimiter = detectDelimiter(lines);
    CsvRecords records(lines, preview.delimiter);
    while (int(preview.rows.size()) < maxRows && records.next() == CsvRecords::Step::Record) {
        if (records.blank()) {
            continue;
        }
        QStringList row;
        for (qsizetype i = 0; i < records.fieldCount(); ++i) {
            row.append(records.field(i).toString());
        }
        if (!preview.header) {
            if ((preview.header = recogniseHeader(row))) {
                preview.headerRow = int(preview.rows.size());
            }
        }
        preview.rows.push_back(std::move(row));
        preview.lines.push_back(records.line());
    }
    return preview;
}
