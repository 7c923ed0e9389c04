/*
 * Gives each test its own temporary data folder, which is deleted with the object. The helpers
 * report problems through GoogleTest assertions; a failed ASSERT returns from the helper only, so
 * the test itself goes on.
 */
#include "support/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TempDataDir::TempDataDir() {
    EXPECT_TRUE(m_dir.isValid());
}

// The environment variable wins; the compile-time default applies only when it is unset or empty.
QString TempDataDir::sourceDir() {
    const QByteArray fromEnv = qgetenv("DAWNPATH_SOURCE_DIR");
    if (!fromEnv.isEmpty()) {
        return QString::fromLocal8Bit(fromEnv);
    }
    return QStringLiteral(DAWNPATH_SOURCE_DIR_DEFAULT);
}

// The target is removed first because QFile::copy() does not overwrite an existing file. The copy
// is then made owner read-write, so that a test can rewrite it even when the shipped file is
// read-only.
void TempDataDir::copyShipped(const QString& name, const QString& asName) const {
    const QString from = QDir(sourceDir()).filePath(QStringLiteral("data/") + name);
    const QString to = m_dir.filePath(asName.isEmpty() ? name : asName);
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

void TempDataDir::write(const QString& name, const QByteArray& bytes) const {
    QFile f(m_dir.filePath(name));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(f.fileName()).absolutePath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A missing file and an empty file both give an empty array.
QByteArray TempDataDir::read(const QString& name) const {
    QFile f(m_dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}
