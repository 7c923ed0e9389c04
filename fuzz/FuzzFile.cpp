/*
 * Writes each fuzz input to a named file in one temporary directory that all calls share,
 * truncating the previous input, and aborts when it cannot.
 */
#include "FuzzFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

QString writeFuzzFile(const std::uint8_t* data, std::size_t size, const QString& name) {
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        std::abort();
    }
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::abort();
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}
