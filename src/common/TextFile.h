#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <optional>

// The data files are single-byte text. Reading takes valid UTF-8 as UTF-8, a
// file that starts with a UTF-16 byte order mark (as some editors save text)
// as UTF-16, and anything else as Windows-1252; writing uses Windows-1252
// when every character fits and UTF-8 otherwise. Lines are written with CR LF.
namespace TextFile {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

struct BytesResult {
    std::optional<QByteArray> bytes; // no value on failure
    QString error;                   // the reason, when bytes has no value
};

BytesResult readBytes(const QString& path);

// The lines of a file's bytes, decoded as above a block of lines at a time
// into one buffer, so that reading costs the bytes and a block, not a decoded
// copy of the whole. Splits on LF and drops a CR before it; a last line
// without a line end counts.
class Lines {
public:
    explicit Lines(QByteArray bytes);

    // The next line, valid until the next call; none after the last.
    std::optional<QStringView> next();
    // Back to the first line.
    void restart();

private:
    enum class Encoding { Utf8, Utf16, Windows1252 };

    void decodeBlock();

    QByteArray m_bytes;
    Encoding m_encoding;
    qsizetype m_first; // after a byte order mark
    qsizetype m_at;    // the bytes not yet decoded
    QStringDecoder m_decoder;
    QString m_block;         // whole lines, each with its line end
    qsizetype m_blockAt = 0; // the next line in the block
};

struct ReadResult {
    std::optional<QStringList> lines; // without their line ends; no value on failure
    QString error;                    // the reason, when lines has no value
};

// readBytes() as Lines.
ReadResult readLines(const QString& path);

// The lines, each ended by CR LF, encoded as above.
QByteArray encodeLines(const QStringList& lines);

// Writes the bytes atomically: the earlier file stays whole until the new one
// is complete. Returns an error text, empty on success.
QString writeAtomically(const QString& path, const QByteArray& bytes);

// encodeLines() written by writeAtomically().
QString writeLinesAtomically(const QString& path, const QStringList& lines);

} // namespace TextFile
