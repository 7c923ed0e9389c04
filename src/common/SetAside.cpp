/*
 * Moves or writes a file under a name made of a stem and a timestamp. If that name is taken, it
 * appends -2, -3 and so on until a free name is found.
 */
#include "common/SetAside.h"

#include "common/FileReplacement.h"

#include <QFile>
#include <QFileInfo>

QString datedName(const QString& stem, const QDateTime& when) {
    // No colons: the name must be one that every desktop's file system takes.
    const QString dated =
        stem + QLatin1Char('-') + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString name = dated;
    // isSymLink also catches a link whose target is gone, which exists() reports as absent. If the
    // dated name is taken, the first retry is "<dated>-2".
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
        name = dated + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

SetAside setAside(const QString& path, const QDateTime& when) {
    return setAsideAs(path, path, when);
}

SetAside setAsideAs(const QString& path, const QString& stem, const QDateTime& when) {
    const QString target = datedName(stem, when);
    QFile file(path);
    // QFile::rename does not overwrite an existing file, so a clash made after datedName chose the
    // name fails here instead.
    if (!file.rename(target)) {
        return {QString(), file.errorString()};
    }
    return {target, QString()};
}

SetAside keepCopy(const QByteArray& bytes, const QString& stem, const QDateTime& when) {
    const QString target = datedName(stem, when);
    // A link found at the target is replaced, not followed, and the copy is readable by its owner
    // only.
    FileReplacement file(target, FileReplacement::Links::Replace);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString reason = file.open();
    if (reason.isEmpty()) {
        reason = file.finish(bytes);
    }
    if (!reason.isEmpty()) {
        return {QString(), reason};
    }
    return {target, QString()};
}
