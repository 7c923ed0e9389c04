#pragma once

#include "common/MessageSeam.h"

#include <QByteArray>
#include <QString>
#include <optional>

class BudgetSheet;
class QWidget;
struct BudgetDetails;
struct Services;

// The budget file as this run found it. A kept budget read only in part is
// kept whole under a dated name before anything can replace it, since the
// closing save writes only what was read; and the closing save replaces the
// file only while it is still the one this run read, so that what another
// program wrote meanwhile is never overwritten.
class BudgetFileGuard {
public:
    BudgetFileGuard(Services& services, QWidget* window);

    // Takes the budget file as it stands now for the one this run works on.
    void remember();
    // What to tell when something that is no regular file holds the budget
    // file's name (a directory, a pipe); empty otherwise.
    QString notAFileMessage() const;

    struct Read {
        bool stopped = false; // reading ended at an error: nothing after it was read
        MessageKind kind = MessageKind::Error;
        QString message; // what the user is told; empty when all was read
    };
    // Reads a kept budget from `path` (the budget file, or the recovery copy
    // standing for it).
    Read read(const QString& path, BudgetSheet& sheet, BudgetDetails& details);

    // The closing save, with the file it replaces kept as the backup. A budget
    // file that another program changed since remember() is not overwritten
    // unasked: the user chooses which of the two takes the name, and the other
    // is kept under a dated name. Returns the error of a save that failed,
    // for the caller to offer closing without saving; empty once saved.
    QString save(const BudgetSheet& sheet, const BudgetDetails& details);

private:
    QString budgetPath() const;
    std::optional<QByteArray> onDisk() const;
    // Asked when the file changed: its error, or empty to go on with the
    // save (which `savedBeside` tells has been done elsewhere already).
    QString keepTheirs(const QByteArray& ours, bool& savedBeside);

    Services& m_services;
    QWidget* m_window;
    bool m_remembered = false;
    std::optional<QByteArray> m_read; // the file's bytes as read or last saved; none when absent
};
