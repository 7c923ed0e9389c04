#include "common/SetAside.h"

#include <QFile>
#include <QFileInfo>

SetAside setAside(const QString& path, const QDateTime& when) {
    // No colons: the name must be one that every desktop's file system takes.
    const QString stem =
        path + QLatin1Char('-') + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        target = stem + QLatin1Char('-') + QString::number(n);
    }
    QFile file(path);
    if (!file.rename(target)) {
        return {QString(), file.errorString()};
    }
    return {target, QString()};
}
