#pragma once

#include <QString>
#include <ostream>

// Readable QString values in test failures: GoogleTest finds this beside
// QString and prints the text rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
