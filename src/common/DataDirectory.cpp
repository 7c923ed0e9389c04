/*
 * Finds data files in one folder by name in any letter case and resolves paths against that
 * folder. Lookups prefer an exact-name match. Otherwise they take the first case-insensitive match
 * in name order. pathForWriting builds on find, so a write reuses whichever existing file a read
 * would pick.
 */
#include "common/DataDirectory.h"

#include <QFileInfo>

std::optional<QString> DataDirectory::find(const QString& name) const {
    // The exact name is tried first, so on a case-sensitive file system it wins over variants such
    // as "BUDGET" beside "budget".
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

std::optional<QString> DataDirectory::findNotRegular(const QString& name) const {
    const QFileInfoList entries = m_dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::optional<QString> found;
    for (const QFileInfo& entry : entries) {
        // A link that leads nowhere fails both isFile and exists, so it is not reported.
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0 && !entry.isFile() &&
            entry.exists()) {
            if (entry.fileName() == name) {
                return entry.absoluteFilePath();
            }
            // Keeps the first inexact match and goes on looking for an exact one.
            found = found.value_or(entry.absoluteFilePath());
        }
    }
    return found;
}

QString DataDirectory::pathForWriting(const QString& name) const {
    if (const auto existing = find(name)) {
        return *existing;
    }
    // No match: a new file named exactly as given.
    return m_dir.absoluteFilePath(name);
}

QString DataDirectory::resolve(const QString& relativeOrAbsolute) const {
    if (QDir::isAbsolutePath(relativeOrAbsolute)) {
        return QDir::cleanPath(relativeOrAbsolute);
    }
    return QDir::cleanPath(m_dir.absoluteFilePath(relativeOrAbsolute));
}

bool DataDirectory::holds(const QString& absolutePath) const {
    // Empty when the folder does not exist; the check below skips empty candidates.
    const QString canonical = QFileInfo(m_dir.absolutePath()).canonicalFilePath();
    const QString path = QDir::cleanPath(absolutePath);
    for (const QString& dir : {m_dir.absolutePath(), canonical}) {
        // Adding '/' means "/home/a/data" holds "/home/a/data/x", but neither "/home/a/data2/x"
        // nor the folder itself.
        if (!dir.isEmpty() && path.startsWith(dir + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}
