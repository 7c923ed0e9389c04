#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

class QIODevice;

// Writes every byte to a device open for writing. Returns the device's reason
// when it cannot, empty on success.
QString writeAll(QIODevice& device, const QByteArray& bytes);

// A file replaced only by complete contents: the earlier file stays until all
// of the new one is written, and stays for good when that fails (a full disk,
// a read-only folder). Dropped unfinished, the replacement leaves no trace.
class FileReplacement {
public:
    // What a symbolic link in the file's place means: the file it leads to
    // (a budget the user keeps in a synced folder), or nothing of ours, so
    // the link itself is replaced and what it leads to stays as it was.
    enum class Links { Follow, Replace };

    explicit FileReplacement(const QString& path, Links links = Links::Follow)
        : m_file(path), m_links(links) {}

    // The permissions the new file gets; without, it keeps those of the file
    // it replaces, or a new one gets the usual ones.
    void setPermissions(QFileDevice::Permissions permissions) { m_permissions = permissions; }

    // Opens the file that will take the earlier one's place; the reason when
    // it cannot, empty on success.
    QString open();

    // Writes the contents and puts the file in place; the reason when it
    // cannot, empty on success.
    QString finish(const QByteArray& bytes);

private:
    QSaveFile m_file;
    Links m_links;
    std::optional<QFileDevice::Permissions> m_permissions;
};
