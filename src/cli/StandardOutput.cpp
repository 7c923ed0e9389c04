#include "cli/StandardOutput.h"

#include "common/FileReplacement.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace Cli {

namespace {

constexpr qsizetype kBlock = 1 << 20;

int failed(const QString& command, const QString& reason) {
    QTextStream(stderr) << command << ": cannot write the output: " << reason << '\n';
    return 1;
}

} // namespace

int printOut(const QString& command, const QByteArray& output) {
    // Unbuffered on the descriptor itself: nothing is left in a buffer whose
    // failing flush at exit no one would see.
    QFile out;
    QString reason;
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = out.errorString();
    } else {
        reason = writeAll(out, output);
    }
    return reason.isEmpty() ? 0 : failed(command, reason);
}

StreamedOutput::StreamedOutput(QString command) : m_command(std::move(command)) {
    m_block.reserve(kBlock);
}

StreamedOutput& StreamedOutput::operator<<(const QByteArray& piece) {
    if (m_reason.isEmpty()) {
        m_block += piece;
        if (m_block.size() >= kBlock) {
            flushBlock();
        }
    }
    return *this;
}

void StreamedOutput::flushBlock() {
    // Unbuffered on the descriptor itself, as printOut() writes.
    if (!m_out.isOpen() &&
        !m_out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_reason = m_out.errorString();
    }
    if (m_reason.isEmpty()) {
        m_reason = writeAll(m_out, m_block);
    }
    m_block.clear();
}

int StreamedOutput::finish() {
    if (m_reason.isEmpty()) {
        flushBlock();
    }
    return m_reason.isEmpty() ? 0 : failed(m_command, m_reason);
}

} // namespace Cli
