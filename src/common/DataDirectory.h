#pragma once

#include <QDir>
#include <QString>
#include <optional>

// The directory the data files live in (the current directory for the
// program). Names match without regard to letter case, also on file systems
// that are case-sensitive.
class DataDirectory {
public:
    explicit DataDirectory(const QString& path = QDir::currentPath()) : m_dir(path) {}

    QString path() const { return m_dir.absolutePath(); }

    // The path of an existing regular file whose name matches `name` in any
    // letter case; an exact match wins.
    std::optional<QString> find(const QString& name) const;

    // Something of that name that is no regular file (a directory, a pipe, a
    // device), for telling the user why the file cannot be used.
    std::optional<QString> findNotRegular(const QString& name) const;

    // Where to write `name`: the existing match, or a new file of that name.
    QString pathForWriting(const QString& name) const;

    // A relative path resolved against this directory; absolute paths stay.
    QString resolve(const QString& relativeOrAbsolute) const;

    // Whether an absolute path lies below this directory, named as given or by
    // its canonical path. Judge a file's canonical path to know where it really is.
    bool holds(const QString& absolutePath) const;

private:
    QDir m_dir;
};
