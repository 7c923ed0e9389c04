#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <optional>

// The data files are single-byte text. Reading takes valid UTF-8 as UTF-8, a
// file that starts with a UTF-16 byte order mark (as some editors save text)
// as UTF-16, one without the mark whose every other byte is NUL (for the
// most part) as UTF-16 too (a guess, which Lines tells), and anything else
// as Windows-1252;
// writing uses Windows-1252 when every character fits and UTF-8 otherwise.
// Lines are written with CR LF and read ending in CR LF, LF or CR alike.
namespace TextFile {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

struct BytesResult {
    std::optional<QByteArray> bytes; // no value on failure
    QString error;                   // the reason, when bytes has no value
};

// A regular file only: a pipe would hold the reader up, a device never ends.
BytesResult readBytes(const QString& path);

// The lines of a file's bytes, decoded as above a block of lines at a time
// into one buffer, so that reading costs the bytes and a block, not a decoded
// copy of the whole. A line ends at CR LF, LF or CR; a last line without a
// line end counts.
class Lines {
public:
    explicit Lines(QByteArray bytes);

    // Whether the encoding was taken from the look of the bytes alone (UTF-16
    // without its mark), so that the text read may not be what was meant.
    bool encodingGuessed() const { return m_guessed; }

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
    bool m_guessed = false;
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
// is complete. A link in the file's place is written through; an existing
// file keeps its permissions, and a new one is the owner's alone, since a
// budget is personal. Returns an error text, empty on success.
QString writeAtomically(const QString& path, const QByteArray& bytes);

// The same for a file the program keeps beside the budget file `budgetPath`
// (the file a save replaced, the recovery copy): a link in its place is
// replaced, never followed, and it gets the budget file's permissions (the
// owner's alone while there is none).
QString writeBeside(const QString& path, const QByteArray& bytes, const QString& budgetPath);

// encodeLines() written by writeAtomically().
QString writeLinesAtomically(const QString& path, const QStringList& lines);

} // namespace TextFile
