#pragma once

#include "statement/StatementOptions.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a bank's statement file, CSV, OFX or QIF as its text shows, in UTF-8
// (with or without a byte order mark), UTF-16 with a mark, or Windows-1252.
// The file is only read.
StatementRead readStatement(const QString& path, const StatementOptions& options);

// Larger than any statement export; a larger file is refused unread.
constexpr qint64 kMaxStatementBytes = 32 * 1024 * 1024;

// Which reader a file's opening text calls for.
StatementFormat statementFormatOf(const QByteArray& bytes);

struct StatementBytes {
    std::optional<QByteArray> bytes; // no value when the file cannot be a statement
    StatementError error;
};

// A file's bytes as readStatement() takes them: a regular file, read up to
// kMaxStatementBytes.
StatementBytes readStatementBytes(const QString& path);
