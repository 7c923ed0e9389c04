/*
 * Builds the per-user data folder path and an ordered list of folders that may hold the shipped
 * files: installation candidates first, then each standard data location.
 */
#include "common/DataFolders.h"

#include "common/InstallLayout.h"

#include <QDir>
#include <QStandardPaths>

DataFolders DataFolders::standard() {
    const QString name = QStringLiteral("dawnpath");
    DataFolders folders;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!home.isEmpty()) {
        folders.user = QDir::cleanPath(QDir(home).filePath(name));
    }
    folders.shipped = InstallLayout::dataCandidates();
    for (const QString& location :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString candidate = QDir::cleanPath(QDir(location).filePath(name));
        // Skips the per-user folder and any duplicates, so each folder is tried only once.
        if (candidate != folders.user && !folders.shipped.contains(candidate)) {
            folders.shipped << candidate;
        }
    }
    return folders;
}
