/*
 * Builds the places to look for shipped files by joining a relative path onto the running
 * executable's folder. Each list puts the entry beside the executable first, then the one given by
 * a build-time relative macro.
 */
#include "common/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>

namespace InstallLayout {

namespace {

QString fromExecutable(const QString& relative) {
    // cleanPath folds any "." or ".." steps out of the joined path.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(relative));
}

} // namespace

QStringList dataCandidates() {
    return {fromExecutable(QStringLiteral("data")),
            fromExecutable(QStringLiteral(DAWNPATH_DATA_FROM_BIN))};
}

QStringList translationCandidates() {
    return {fromExecutable(QStringLiteral("translations")),
            fromExecutable(QStringLiteral(DAWNPATH_DATA_FROM_BIN "/translations"))};
}

QStringList helperCandidates(const QString& name) {
    QString file = name;
#ifdef Q_OS_WIN
    // Only Windows adds the suffix, so callers pass the bare program name.
    file += QStringLiteral(".exe");
#endif
    return {fromExecutable(file),
            fromExecutable(QStringLiteral(DAWNPATH_LIBEXEC_FROM_BIN "/") + file)};
}

} // namespace InstallLayout
