#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

namespace Cli {

// Writes a command's whole output to standard output, as a StreamedOutput. Output that cannot be
// written (a full disk, a closed pipe) fails the command: exit status 1, with
// the reason on standard error. Returns the exit status, 0 when all is written.
int printOut(const QString& command, const QByteArray& output);

// Standard output written piece by piece, for output too large to hold whole.
// Pieces are gathered and written unbuffered in large blocks; the first write
// that fails is remembered and the rest is dropped.
class StreamedOutput {
public:
    explicit StreamedOutput(QString command);
    StreamedOutput& operator<<(const QByteArray& piece);
    // Text goes out as UTF-8, encoded straight into the block.
    StreamedOutput& operator<<(QStringView text);
    // Writes what is gathered; the exit status as printOut() gives it.
    int finish();

private:
    void writeOut(const QByteArray& bytes);
    void flushBlock();

    QString m_command;
    QByteArray m_block;
    QString m_reason;
    QFile m_out;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
};

} // namespace Cli
