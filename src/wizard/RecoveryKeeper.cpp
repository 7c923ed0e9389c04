/*
 * Keeps a recovery copy of the budget in step with it, using two timers and a one-thread pool.
 * When a timer fires, copySoon() builds the copy's bytes, asks RecoveryDecision whether to write,
 * remove or do nothing, and hands the work to the disk thread. That thread reports back to
 * stored() through a queued call. m_onDisk, m_handedOver and m_onTheirWay track what the file
 * holds and what is on its way. bringUpToDate() and remove() settle the thread first, then work on
 * the calling thread.
 */
#include "wizard/RecoveryKeeper.h"

#include "budget/RecoveryCopy.h"
#include "budget/RecoveryDecision.h"
#include "common/MessageSeam.h"
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

// Whatever else stands there (a folder) is no copy: at the next start too.
QString removeCopy(const QString& path) {
    // Empty means done: either there is nothing to remove because the path is absent or not a
    // plain file, or the removal worked. Otherwise the result is QFile's reason for the failure.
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
    // Jobs on the disk thread capture this, so the destructor waits for them to finish before the
    // members go.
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
    // With the default 2000 and 30000 ms, changes every second keep restarting the quiet timer.
    // The longest one is started only when idle, so it still copies 30 s after the first of those
    // changes.
    m_quiet.start();
    if (!m_longest.isActive()) {
        m_longest.start();
    }
}

RecoveryDecision::State RecoveryKeeper::state() const {
    return {m_saved, m_onDisk, m_handedOver};
}

void RecoveryKeeper::copySoon() {
    m_quiet.stop();
    m_longest.stop();
    if (!m_started) {
        return;
    }
    RecoveryCopy::Bytes copy = RecoveryCopy::bytes(m_sheet, m_details);
    if (!copy.error.isEmpty()) {
        failed(copy.error);
        return;
    }
    switch (RecoveryDecision::decide(copy.bytes, state())) {
    case RecoveryDecision::Action::Nothing:
        return;
    case RecoveryDecision::Action::Remove:
        handOver(std::nullopt);
        return;
    case RecoveryDecision::Action::Write:
        handOver(std::move(copy.bytes));
        return;
    }
}

void RecoveryKeeper::handOver(RecoveryDecision::FileContent content) {
    m_handedOver = content;
    ++m_onTheirWay;
    // The job captures path, budget path and content by value, so a later start() cannot change
    // it; its report comes back as a queued call on this object's thread.
    m_disk.start([this, path = m_path, budget = m_budgetPath, content = std::move(content)] {
        const QString error =
            content ? TextFile::writeBeside(path, *content, budget) : removeCopy(path);
        QMetaObject::invokeMethod(
            this, [this, content, error] { stored(content, error); }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::stored(const RecoveryDecision::FileContent& content, const QString& error) {
    // m_handedOver is cleared only when the last outstanding job reports: with two in flight, the
    // first report leaves it at the second's content.
    if (--m_onTheirWay == 0) {
        m_handedOver.reset();
    }
    if (error.isEmpty()) {
        m_onDisk = content;
    } else if (content) {
        failed(error);
    } else if (m_started) {
        // A copy of changes taken back that stays is removed later; it does
        // not leave the changes unprotected, so it is not told.
        m_longest.start();
    }
}

void RecoveryKeeper::failed(const QString& error) {
    if (!m_started) {
        return;
    }
    // Tried again later, also if nothing changes meanwhile.
    m_longest.start();
    warnOnce(error);
}

void RecoveryKeeper::settle() {
    m_disk.waitForDone();
    // Delivers the stored() calls the finished jobs posted, so m_onDisk and m_handedOver are
    // current before writeNow() decides.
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
    // The flag returns to what it was, and is also set when the caller is about to tell of lost
    // changes, so no later box repeats that warning.
    m_warned = warned || loss == Loss::Changes;
    return loss;
}

RecoveryKeeper::Loss RecoveryKeeper::writeNow() {
    if (!m_started) {
        return Loss::Changes;
    }
    const RecoveryCopy::Bytes copy = RecoveryCopy::bytes(m_sheet, m_details);
    if (!copy.error.isEmpty()) {
        m_longest.start();
        return Loss::Changes;
    }
    switch (RecoveryDecision::decide(copy.bytes, state())) {
    case RecoveryDecision::Action::Nothing:
        break;
    case RecoveryDecision::Action::Remove:
        if (removeCopy(m_path).isEmpty()) {
            m_onDisk.reset();
        }
        break;
    case RecoveryDecision::Action::Write:
        if (!TextFile::writeBeside(m_path, copy.bytes, m_budgetPath).isEmpty()) {
            m_longest.start();
            return Loss::Changes;
        }
        m_onDisk = copy.bytes;
        break;
    }
    // Nothing when there are saved bytes and they equal the budget's, KeptInCopy otherwise,
    // including when no saved budget was given.
    return m_saved && copy.bytes == *m_saved ? Loss::Nothing : Loss::KeptInCopy;
}

QString RecoveryKeeper::remove() {
    settle();
    // Settling first lets a write still on the disk thread finish before the file is removed, so
    // that write cannot put the copy back afterwards.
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
