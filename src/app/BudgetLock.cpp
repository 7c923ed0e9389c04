/*
 * Holds a QLockFile, named by DataFileNames::kLock, in the budget's data folder. take tries the
 * lock once without waiting and builds a message only when another running process holds it,
 * adding that process's id and host when the lock file can be read. release unlocks it.
 */
#include "app/BudgetLock.h"

#include "budget/DataFileNames.h"

#include <QCoreApplication>
#include <QDir>

BudgetLock::BudgetLock(const DataDirectory& dir)
    : m_dir(dir), m_lock(dir.resolve(DataFileNames::kLock)) {
    // Only a program that no longer runs leaves a stale lock, however long
    // the one that holds it has been open.
    m_lock.setStaleLockTime(0);
}

QString BudgetLock::take() {
    // tryLock(0) returns at once instead of waiting for the other holder to let go.
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError) {
        return QString();
    }
    qint64 pid = 0;
    QString host;
    QString program;
    const bool known = m_lock.getLockInfo(&pid, &host, &program);
    QString text = QCoreApplication::translate(
                       "BudgetLock",
                       "Dawnpath already has this budget open.\n\nThe budget in %1 is open in "
                       "another Dawnpath window. Use that window, or close it and start Dawnpath "
                       "again.")
                       .arg(QDir::toNativeSeparators(m_dir.path()));
    if (known) {
        text += QCoreApplication::translate("BudgetLock", "\n\n(It is held by process %1 on %2.)")
                    .arg(pid)
                    .arg(host);
    }
    return text;
}

void BudgetLock::release() {
    m_lock.unlock();
}
