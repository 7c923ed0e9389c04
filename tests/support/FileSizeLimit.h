#pragma once

#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

// A disk that is full beyond a given size, without needing root: writes into
// regular files past `bytes` fail (EFBIG) instead of the process being
// stopped. Holds for this process until the guard goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The same for good, for a child process between fork and exec.
    static void apply(qint64 bytes);

private:
    rlimit m_before{};
    void (*m_handlerBefore)(int) = nullptr;
};
