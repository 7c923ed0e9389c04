/*
 * Writes the budget file after first copying the file it replaces to a backup, in a fixed order.
 * The lines are built first, then the target's kind is checked, then the earlier bytes are read
 * and compared, then the backup is written, and only then is the budget written atomically. Each
 * failure returns before any later step, so the budget file is touched only after its backup
 * exists. The result carries the error, or a note when the backup went under another name.
 */
#include "budget/BudgetSave.h"

#include "budget/BudgetFile.h"
#include "common/FileKind.h"
#include "common/SetAside.h"
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString notKept(const QString& backupPath, const QString& error) {
    return QCoreApplication::translate(
               "BudgetSave",
               "The budget was not saved, because the file it would replace could not "
               "be kept as \"%1\". %2")
        .arg(backupPath, error);
}

} // namespace

BudgetSaved saveBudgetKeepingBackup(const QString& path, const QString& backupPath,
                                    const BudgetSheet& sheet, const BudgetDetails& details,
                                    const QDateTime& when) {
    QStringList lines;
    // The lines are built before any file is touched, so a budget that cannot be written leaves
    // both the budget file and the backup as they were.
    if (const QString error = budgetFileLines(sheet, details, lines); !error.isEmpty()) {
        return {QCoreApplication::translate("BudgetSave", "Cannot write file \"%1\". %2")
                    .arg(path, error),
                {}};
    }
    const QByteArray bytes = TextFile::encodeLines(lines);
    const FileKind::Kind kind = FileKind::of(path);
    if (kind != FileKind::Kind::Regular && kind != FileKind::Kind::Missing) {
        return {QCoreApplication::translate("BudgetSave", "Cannot write file \"%1\". %2")
                    .arg(path, FileKind::notRegularMessage(path, kind)),
                {}};
    }
    QString note;
    if (kind == FileKind::Kind::Regular) {
        const TextFile::BytesResult earlier = TextFile::readBytes(path);
        if (!earlier.bytes) {
            return {notKept(backupPath, earlier.error), {}};
        }
        // When the new bytes equal the file on disk, nothing is written and the existing backup
        // stays.
        if (*earlier.bytes == bytes) {
            return {};
        }
        QString keptAs = backupPath;
        const FileKind::Kind backup = FileKind::of(backupPath);
        // A link at the backup name is replaced rather than followed. Only a non-link that is
        // neither a regular file nor missing sends the copy to a dated name.
        if (!QFileInfo(backupPath).isSymLink() && backup != FileKind::Kind::Regular &&
            backup != FileKind::Kind::Missing) {
            // Not ours to replace: the file goes beside it, and the save goes on.
            keptAs = datedName(backupPath, when);
            note =
                QCoreApplication::translate(
                    "BudgetSave", "The file it replaced is kept as \"%1\", because \"%2\" is not "
                                  "a file that can be replaced: it is %3.")
                    .arg(keptAs, backupPath, FileKind::describe(backup));
        }
        // A failed backup returns before writeAtomically(), so the earlier budget file is left
        // whole.
        if (const QString error = TextFile::writeBeside(keptAs, *earlier.bytes, path);
            !error.isEmpty()) {
            return {notKept(keptAs, error), {}};
        }
    }
    // A missing target skips the backup and is simply written; the note goes back even when the
    // write itself fails.
    return {TextFile::writeAtomically(path, bytes), note};
}
