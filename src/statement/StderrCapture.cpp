/*
 * Redirects standard error into a temporary file from construction until finish(), which restores
 * the saved descriptor and returns at most 64 KiB of what was written. Both the C++ and the C
 * streams are flushed at each switch, so buffered output lands on the correct side of it. On
 * non-Unix builds nothing is caught and finish() returns an empty array.
 */
#include "statement/StderrCapture.h"

#include <QtGlobal>
#include <iostream>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

constexpr std::size_t kMaxCaught = 64 * 1024;

} // namespace

StderrCapture::StderrCapture() {
#if defined(Q_OS_UNIX)
    std::cerr.flush();
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (m_file == nullptr) {
        return;
    }
    m_saved = ::dup(STDERR_FILENO);
    if (m_saved < 0 || ::dup2(::fileno(m_file), STDERR_FILENO) < 0) {
        if (m_saved >= 0) {
            ::close(m_saved);
            m_saved = -1;
        }
        std::fclose(m_file);
        m_file = nullptr;
    }
#endif
}

StderrCapture::~StderrCapture() {
    finish();
}

QByteArray StderrCapture::finish() {
    QByteArray caught;
#if defined(Q_OS_UNIX)
    // Null after a failed setup or an earlier finish(), so the destructor's second call does
    // nothing.
    if (m_file == nullptr) {
        return caught;
    }
    std::cerr.flush();
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
    std::rewind(m_file);
    caught.resize(qsizetype(kMaxCaught));
    const std::size_t read = std::fread(caught.data(), 1, kMaxCaught, m_file);
    caught.resize(qsizetype(read));
    std::fclose(m_file);
    m_file = nullptr;
#endif
    return caught;
}
