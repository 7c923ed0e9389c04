#include "cli/StandardOutput.h"

#include "common/FileReplacement.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace Cli {

namespace {

// Large enough that writes are few, small enough that the block's memory is
// soon reused rather than newly touched: a new page costs more than a write.
constexpr qsizetype kBlock = 64 * 1024;

} // namespace

int printOut(const QString& command, const QByteArray& output) {
    StreamedOutput out(command);
    out << output;
    return out.finish();
}

StreamedOutput::StreamedOutput(QString command) : m_command(std::move(command)) {}

StreamedOutput& StreamedOutput::operator<<(const QByteArray& piece) {
    if (!m_reason.isEmpty()) {
        return *this;
    }
    if (m_block.isEmpty() && piece.size() >= kBlock) {
        writeOut(piece); // a whole output made beforehand goes out as it is
        return *this;
    }
    m_block += piece;
    if (m_block.size() >= kBlock) {
        flushBlock();
    }
    return *this;
}

StreamedOutput& StreamedOutput::operator<<(QStringView text) {
    if (!m_reason.isEmpty()) {
        return *this;
    }
    const qsizetype at = m_block.size();
    m_block.resize(at + m_utf8.requiredSpace(text.size()));
    const char* end = m_utf8.appendToBuffer(m_block.data() + at, text);
    m_block.resize(end - m_block.constData());
    if (m_block.size() >= kBlock) {
        flushBlock();
    }
    return *this;
}

void StreamedOutput::writeOut(const QByteArray& bytes) {
    // Unbuffered on the descriptor itself: nothing is left in a buffer whose
    // failing flush at exit no one would see.
    if (!m_out.isOpen() &&
        !m_out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_reason = m_out.errorString();
    }
    if (m_reason.isEmpty()) {
        m_reason = writeAll(m_out, bytes);
    }
}

void StreamedOutput::flushBlock() {
    writeOut(m_block);
    m_block.resize(0); // keeps its room for the next block
}

int StreamedOutput::finish() {
    if (m_reason.isEmpty() && !m_block.isEmpty()) {
        flushBlock();
    }
    if (m_reason.isEmpty()) {
        return 0;
    }
    QTextStream(stderr) << m_command << ": cannot write the output: " << m_reason << '\n';
    return 1;
}

} // namespace Cli
