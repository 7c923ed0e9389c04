#include "common/FileReplacement.h"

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
    // Unbuffered: a write error met while flushing a buffer at commit() would
    // not stop QSaveFile from putting the cut-short file in place.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return m_file.errorString();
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
