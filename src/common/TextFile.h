#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The data files are single-byte text. Reading takes valid UTF-8 as UTF-8 and
// anything else as Windows-1252; writing uses Windows-1252 when every
// character fits and UTF-8 otherwise. Lines are written with CR LF.
namespace TextFile {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

struct TextResult {
    std::optional<QString> text; // decoded; no value on failure
    QString error;               // the reason, when text has no value
};

TextResult readText(const QString& path);

// Splits on LF and drops a CR before it. A last line without a line end counts.
// The lines are views into `text`.
QList<QStringView> lines(QStringView text);

struct ReadResult {
    std::optional<QStringList> lines; // without their line ends; no value on failure
    QString error;                    // the reason, when lines has no value
};

// readText() cut into lines().
ReadResult readLines(const QString& path);

// Writes the lines, each ended by CR LF, atomically: the earlier file stays
// whole until the new one is complete. Returns an error text, empty on success.
QString writeLinesAtomically(const QString& path, const QStringList& lines);

} // namespace TextFile
