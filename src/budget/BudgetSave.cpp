#include "budget/BudgetSave.h"

#include "budget/BudgetFile.h"
#include "common/TextFile.h"

#include <QFileInfo>

QString saveBudgetKeepingBackup(const QString& path, const QString& backupPath,
                                const BudgetSheet& sheet, const BudgetDetails& details) {
    QStringList lines;
    if (const QString error = budgetFileLines(sheet, details, lines); !error.isEmpty()) {
        return QStringLiteral("Cannot write file \"%1\". %2").arg(path, error);
    }
    const QByteArray bytes = TextFile::encodeLines(lines);
    // A directory in the file's place is left for the save itself to report.
    if (QFileInfo(path).isFile()) {
        const TextFile::BytesResult earlier = TextFile::readBytes(path);
        QString error = earlier.error;
        if (earlier.bytes && *earlier.bytes == bytes) {
            return QString();
        }
        if (earlier.bytes) {
            error = TextFile::writeAtomically(backupPath, *earlier.bytes);
        }
        if (!error.isEmpty()) {
            return QStringLiteral("The budget was not saved, because the file it would replace "
                                  "could not be kept as \"%1\". %2")
                .arg(backupPath, error);
        }
    }
    return TextFile::writeAtomically(path, bytes);
}
