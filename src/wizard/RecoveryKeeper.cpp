#include "wizard/RecoveryKeeper.h"

#include "budget/RecoveryCopy.h"
#include "common/MessageSeam.h"
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

// Whatever else stands there (a folder) is no copy: at the next start too.
QString removeCopy(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.remove()) {
        return QString();
    }
    return file.errorString();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(const BudgetSheet& sheet, const BudgetDetails& details,
                               MessageSeam& messages, QWidget* window)
    : QObject(window), m_sheet(sheet), m_details(details), m_messages(messages), m_window(window) {
    setObjectName(QStringLiteral("recoveryKeeper"));
    m_quiet.setSingleShot(true);
    m_longest.setSingleShot(true);
    setDelays(kQuietMs, kLongestMs);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryKeeper::copySoon);
    connect(&m_longest, &QTimer::timeout, this, &RecoveryKeeper::copySoon);
    m_disk.setMaxThreadCount(1);
}

RecoveryKeeper::~RecoveryKeeper() {
    m_disk.waitForDone();
}

void RecoveryKeeper::start(const QString& path, std::optional<QByteArray> saved,
                           const QString& budgetPath) {
    m_path = path;
    m_budgetPath = budgetPath;
    m_saved = std::move(saved);
    m_handedOver.reset();
    m_onDisk.reset();
    m_started = true;
}

void RecoveryKeeper::stop() {
    m_started = false;
    m_quiet.stop();
    m_longest.stop();
    settle();
}

void RecoveryKeeper::setDelays(int quietMs, int longestMs) {
    m_quiet.setInterval(quietMs);
    m_longest.setInterval(longestMs);
}

void RecoveryKeeper::changed() {
    if (!m_started) {
        return;
    }
    m_quiet.start();
    if (!m_longest.isActive()) {
        m_longest.start();
    }
}

void RecoveryKeeper::copySoon() {
    m_quiet.stop();
    m_longest.stop();
    if (!m_started) {
        return;
    }
    RecoveryCopy::Bytes copy = RecoveryCopy::bytes(m_sheet, m_details);
    if (!copy.error.isEmpty()) {
        stored(m_onDisk, copy.error);
        return;
    }
    if (m_saved && copy.bytes == *m_saved) {
        // Changed back to what is saved: an older copy would offer changes
        // the user has taken back.
        if (!m_handedOver) {
            return;
        }
        m_handedOver.reset();
        m_disk.start([this, path = m_path] {
            const QString error = removeCopy(path);
            QMetaObject::invokeMethod(
                this,
                [this, error] { stored(error.isEmpty() ? std::nullopt : m_onDisk, QString()); },
                Qt::QueuedConnection);
        });
        return;
    }
    if (m_handedOver && copy.bytes == *m_handedOver) {
        return;
    }
    m_handedOver = copy.bytes;
    m_disk.start([this, path = m_path, budget = m_budgetPath, bytes = std::move(copy.bytes)] {
        const QString error = TextFile::writeBeside(path, bytes, budget);
        QMetaObject::invokeMethod(
            this,
            [this, bytes, error] {
                stored(error.isEmpty() ? std::optional(bytes) : m_onDisk, error);
            },
            Qt::QueuedConnection);
    });
}

void RecoveryKeeper::stored(const std::optional<QByteArray>& onDisk, const QString& error) {
    m_onDisk = onDisk;
    if (error.isEmpty() || !m_started) {
        return;
    }
    // Tried again later, also if nothing changes meanwhile.
    m_handedOver.reset();
    if (m_started) {
        m_longest.start();
    }
    warnOnce(error);
}

void RecoveryKeeper::settle() {
    m_disk.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

RecoveryKeeper::Loss RecoveryKeeper::bringUpToDate() {
    m_quiet.stop();
    m_longest.stop();
    // The caller tells of a copy that cannot be written, also of one that
    // the disk's thread has just failed to write.
    const bool warned = std::exchange(m_warned, true);
    settle();
    const Loss loss = writeNow();
    m_warned = warned || loss == Loss::Changes;
    return loss;
}

RecoveryKeeper::Loss RecoveryKeeper::writeNow() {
    if (!m_started) {
        return Loss::Changes;
    }
    const RecoveryCopy::Bytes copy = RecoveryCopy::bytes(m_sheet, m_details);
    if (copy.error.isEmpty() && m_saved && copy.bytes == *m_saved) {
        if (m_onDisk && removeCopy(m_path).isEmpty()) {
            m_onDisk.reset();
        }
        return Loss::Nothing;
    }
    if (copy.error.isEmpty() && m_onDisk && copy.bytes == *m_onDisk) {
        return Loss::KeptInCopy;
    }
    const QString error =
        copy.error.isEmpty() ? TextFile::writeBeside(m_path, copy.bytes, m_budgetPath) : copy.error;
    if (!error.isEmpty()) {
        m_handedOver.reset();
        m_longest.start();
        return Loss::Changes;
    }
    m_handedOver = m_onDisk = copy.bytes;
    return Loss::KeptInCopy;
}

QString RecoveryKeeper::remove() {
    settle();
    return removeCopy(m_path);
}

void RecoveryKeeper::warnOnce(const QString& error) {
    if (m_warned) {
        return;
    }
    // Before the box, whose event loop may bring this back here.
    m_warned = true;
    m_messages.show(MessageKind::Warning,
                    tr("Your changes are not being protected: Dawnpath cannot keep a "
                       "recovery copy of them.\n\n%1\n\nIf Dawnpath closes without "
                       "saving, the changes made since it started are lost. It will "
                       "try again later.")
                        .arg(error),
                    MessageButtons::Ok, m_window);
}
