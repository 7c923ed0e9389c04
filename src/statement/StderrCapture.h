#pragma once

#include <QByteArray>
#include <cstdio>

// Catches what the process writes to standard error while it lives, for a
// library that reports its errors only there. Not for two threads at once;
// where it cannot catch, the writing goes to standard error as before.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Stops catching; what was written, at most 64 KiB of it.
    QByteArray finish();

private:
    int m_saved = -1;
    std::FILE* m_file = nullptr;
};
