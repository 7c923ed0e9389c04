#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh data directory for one test, optionally seeded with the shipped files.
class TempDataDir {
public:
    TempDataDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Copies a file from the repository's data/ folder.
    void copyShipped(const QString& name, const QString& asName = QString()) const;
    // Writes a file, making the folders of a name such as "media/intro.mp4".
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

    // The repository's top folder (DAWNPATH_SOURCE_DIR, set by CTest).
    static QString sourceDir();

private:
    QTemporaryDir m_dir;
};
