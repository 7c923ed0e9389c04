#include "common/DataDirectory.h"

#include <QFileInfo>

std::optional<QString> DataDirectory::find(const QString& name) const {
    const QFileInfo exact(m_dir.filePath(name));
    if (exact.isFile()) {
        return exact.absoluteFilePath();
    }
    const QFileInfoList entries =
        m_dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0 && entry.isFile()) {
            return entry.absoluteFilePath();
        }
    }
    return std::nullopt;
}

QString DataDirectory::pathForWriting(const QString& name) const {
    if (const auto existing = find(name)) {
        return *existing;
    }
    return m_dir.absoluteFilePath(name);
}

QString DataDirectory::resolve(const QString& relativeOrAbsolute) const {
    if (QDir::isAbsolutePath(relativeOrAbsolute)) {
        return QDir::cleanPath(relativeOrAbsolute);
    }
    return QDir::cleanPath(m_dir.absoluteFilePath(relativeOrAbsolute));
}
