/*
 * Lowers the process's soft file-size limit and ignores SIGXFSZ. The destructor restores the limit
 * and the handler saved at construction.
 */
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_before), 0);
    m_handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = m_before;
    limited.rlim_cur = rlim_t(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handlerBefore);
}

void FileSizeLimit::apply(qint64 bytes) {
    // Only calls that are safe between fork and exec.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited{};
    // Only the soft limit changes, and the hard limit that was read is kept.
    getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}
