#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class QIODevice;

// Writes every byte to a device open for writing. Returns the device's reason
// when it cannot, empty on success.
QString writeAll(QIODevice& device, const QByteArray& bytes);

// A file replaced only by complete contents: the earlier file stays until all
// of the new one is written, and stays for good when that fails (a full disk,
// a read-only folder). Dropped unfinished, the replacement leaves no trace.
class FileReplacement {
public:
    explicit FileReplacement(const QString& path) : m_file(path) {}

    // Opens the file that will take the earlier one's place; the reason when
    // it cannot, empty on success.
    QString open();

    // Writes the contents and puts the file in place; the reason when it
    // cannot, empty on success.
    QString finish(const QByteArray& bytes);

private:
    QSaveFile m_file;
};
