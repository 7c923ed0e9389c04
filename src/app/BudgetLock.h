#pragma once

#include "common/DataDirectory.h"

#include <QLockFile>
#include <QString>

// One wizard at a time on a data folder. Two would each save over the other's
// changes, remove the recovery copy the other still needs, and offer the
// other's live copy as if it had crashed. The lock is a file beside the
// budget; one left by a program that crashed is known as such and taken over.
class BudgetLock {
public:
    explicit BudgetLock(const DataDirectory& dir);

    // Takes the lock. Empty when it is held, and when the folder cannot hold
    // one at all (a read-only folder, where nothing can be saved either);
    // the message for the user when another Dawnpath has the budget open.
    QString take();
    void release();

private:
    DataDirectory m_dir;
    QLockFile m_lock;
};
