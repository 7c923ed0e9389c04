#include "common/FileReplacement.h"

#include <QFile>
#include <QFileInfo>

QString writeAll(QIODevice& device, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return device.errorString();
        }
        done += written;
    }
    return QString();
}

QString FileReplacement::open() {
    // QSaveFile writes through a link, even one that leads nowhere yet.
    if (m_links == Links::Replace && QFileInfo(m_file.fileName()).isSymLink()) {
        QFile link(m_file.fileName());
        if (!link.remove()) {
            return link.errorString();
        }
    }
    // Unbuffered: a write error met while flushing a buffer at commit() would
    // not stop QSaveFile from putting the cut-short file in place.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return m_file.errorString();
    }
    // Set before anything is written, so the contents are never readable to more.
    if (m_permissions && !m_file.setPermissions(*m_permissions)) {
        const QString reason = m_file.errorString();
        m_file.cancelWriting();
        return reason;
    }
    return QString();
}

QString FileReplacement::finish(const QByteArray& bytes) {
    QString reason = writeAll(m_file, bytes);
    if (reason.isEmpty() && !m_file.commit()) {
        reason = m_file.errorString();
    }
    if (!reason.isEmpty()) {
        m_file.cancelWriting();
    }
    return reason;
}
