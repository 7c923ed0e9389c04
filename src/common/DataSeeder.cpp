#include "common/DataSeeder.h"

#include "common/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace DataSeeder {

namespace {

QString cannotContinue() {
    return QCoreApplication::translate("DataSeeder", "\n\nThe program cannot continue.");
}
// A budget is personal: the folders made for it are the user's alone.
constexpr QFileDevice::Permissions kPrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString cannotCreate(const QString& folder) {
    return QCoreApplication::translate("DataSeeder",
                                       "The folder %1 for the program's data could not be created.")
               .arg(shown(folder)) +
           cannotContinue();
}

QString readOnly(const QString& folder) {
    return QCoreApplication::translate("DataSeeder",
                                       "The folder %1 for the program's data is read-only.")
               .arg(shown(folder)) +
           cannotContinue();
}

QString cannotCopy(const QString& file, const QString& folder, const QString& reason) {
    return QCoreApplication::translate("DataSeeder",
                                       "The file %1 could not be copied into the folder %2.\n%3")
               .arg(shown(file), shown(folder), reason) +
           cannotContinue();
}

// The shipped files as paths relative to their folder, in a fixed order. Links
// that lead nowhere are listed too, so that a damaged installation is reported
// rather than passed over.
QStringList shippedFiles(const QString& folder) {
    QStringList files;
    const QDir root(folder);
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        files << root.relativeFilePath(entries.next());
    }
    files.sort();
    return files;
}

bool userHas(const QDir& user, const QString& relative) {
    if (!relative.contains(QLatin1Char('/'))) {
        return DataDirectory(user.path()).find(relative).has_value();
    }
    return QFileInfo(user.filePath(relative)).isFile();
}

// What one run has written, so that a failure can take it back.
class Written {
public:
    // Makes `path` and whichever of its parents are missing.
    bool makeFolder(const QString& path) {
        QStringList missing;
        for (QFileInfo at(QDir(path).absolutePath()); !at.exists() && !at.isRoot();
             at = QFileInfo(at.path())) {
            missing.prepend(at.absoluteFilePath());
        }
        for (const QString& folder : missing) {
            if (!QDir().mkdir(folder, kPrivateFolder)) {
                return false;
            }
            m_folders << folder;
        }
        return QFileInfo(path).isDir();
    }

    void addFile(const QString& path) { m_files << path; }

    void undo() {
        for (auto file = m_files.crbegin(); file != m_files.crend(); ++file) {
            QFile::remove(*file);
        }
        for (auto folder = m_folders.crbegin(); folder != m_folders.crend(); ++folder) {
            QDir().rmdir(*folder);
        }
        m_files.clear();
        m_folders.clear();
    }

private:
    QStringList m_files;
    QStringList m_folders;
};

} // namespace

QString seed(const QString& shippedFolder, const QString& userFolder) {
    const QDir shipped(shippedFolder);
    const QDir user(userFolder);
    QStringList missing;
    for (const QString& file : shippedFiles(shippedFolder)) {
        if (!userHas(user, file)) {
            missing << file;
        }
    }
    // Whatever can be known before writing is checked first.
    for (const QString& file : missing) {
        const QFileInfo source(shipped.filePath(file));
        if (!source.isFile() || !source.isReadable()) {
            return cannotCopy(
                source.filePath(), userFolder,
                QCoreApplication::translate("DataSeeder", "It is missing or cannot be read."));
        }
    }

    Written written;
    if (!written.makeFolder(userFolder)) {
        written.undo();
        return cannotCreate(userFolder);
    }
    // Also one made by an earlier version, open to others.
    QFile::setPermissions(userFolder, kPrivateFolder);
    // The budget is saved here when the program ends.
    if (!QFileInfo(userFolder).isWritable()) {
        written.undo();
        return readOnly(userFolder);
    }
    for (const QString& file : missing) {
        const QString target = user.filePath(file);
        const QString targetFolder = QFileInfo(target).path();
        if (!written.makeFolder(targetFolder)) {
            written.undo();
            return cannotCopy(
                shipped.filePath(file), userFolder,
                QCoreApplication::translate("DataSeeder", "The folder %1 could not be created.")
                    .arg(shown(targetFolder)));
        }
        // QFile::copy writes a temporary file and renames it without
        // replacing anything, so an interrupted copy leaves no half file.
        QFile source(shipped.filePath(file));
        if (!source.copy(target)) {
            const QString reason = source.errorString();
            written.undo();
            return cannotCopy(source.fileName(), userFolder, reason);
        }
        written.addFile(target);
    }
    return {};
}

} // namespace DataSeeder
