/*
 * Watches the budget file from the read at start to the closing save. remember() stores the file's
 * bytes in m_read, or none when there is no regular file. save() compares the file on disk with
 * m_read and with what it is about to write, and asks through keepTheirs() only when it differs
 * from both. After each save m_read holds the new bytes. read() turns a failed or partial read
 * into one message and first keeps the original bytes under another name.
 */
#include "wizard/BudgetFileGuard.h"

#include "budget/BudgetFile.h"
#include "budget/BudgetSave.h"
#include "budget/DataFileNames.h"
#include "common/FileKind.h"
#include "common/Services.h"
#include "common/SetAside.h"
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

BudgetFileGuard::BudgetFileGuard(Services& services, QWidget* window)
    : m_services(services), m_window(window) {}

QString BudgetFileGuard::budgetPath() const {
    return m_services.dataDir.pathForWriting(DataFileNames::kBudget);
}

std::optional<QByteArray> BudgetFileGuard::onDisk() const {
    const QString path = budgetPath();
    // A missing path, a directory or a pipe all read as no file.
    if (FileKind::of(path) != FileKind::Kind::Regular) {
        return std::nullopt;
    }
    // A file that cannot be read also gives no bytes.
    return TextFile::readBytes(path).bytes;
}

void BudgetFileGuard::remember() {
    m_remembered = true;
    // Until this is called, save() never asks about the file.
    m_read = onDisk();
}

QString BudgetFileGuard::notAFileMessage() const {
    const auto other = m_services.dataDir.findNotRegular(DataFileNames::kBudget);
    if (!other) {
        return QString();
    }
    return FileKind::notRegularMessage(shown(*other), FileKind::of(*other)) +
           QCoreApplication::translate(
               "BudgetFileGuard",
               "\n\nA new budget is started. Dawnpath cannot save it there until "
               "that is moved away.");
}

BudgetFileGuard::Read BudgetFileGuard::read(const QString& path, BudgetSheet& sheet,
                                            BudgetDetails& details) {
    const BudgetRead result = readBudget(path, sheet, details);
    // Everything was read: the result has an empty message and stopped is false.
    if (result.complete()) {
        return {};
    }
    Read out;
    // When stopped, kind stays Error; a partial read without an error is a Warning.
    out.stopped = !result.error.isEmpty();
    QStringList text;
    if (out.stopped) {
        text << result.error;
    } else {
        out.kind = MessageKind::Warning;
        text << QCoreApplication::translate(
                    "BudgetFileGuard", "Dawnpath could not read all of the saved budget \"%1\".")
                    .arg(shown(path));
    }
    const QStringList gaps = result.gaps.describe();
    if (!gaps.isEmpty()) {
        text << gaps.join(QLatin1Char('\n'));
    }
    // Saving writes what was read: whatever else the file holds goes under a
    // name that no save replaces, before anything is saved.
    const TextFile::BytesResult original = TextFile::readBytes(path);
    // An empty or unreadable file is not kept aside.
    if (original.bytes && !original.bytes->isEmpty()) {
        const SetAside kept =
            keepCopy(*original.bytes, path + QStringLiteral(".unread"), m_services.clock.now());
        text << (kept.error.isEmpty()
                     ? QCoreApplication::translate(
                           "BudgetFileGuard",
                           "The file as it was is kept as \"%1\", in \"%2\"; no save "
                           "replaces it.")
                           .arg(QFileInfo(kept.path).fileName(),
                                shown(QFileInfo(kept.path).absolutePath()))
                     : QCoreApplication::translate(
                           "BudgetFileGuard",
                           "The file as it was could not be kept under another name "
                           "(%1). The closing save keeps it as \"%2\" until the save "
                           "after it.")
                           .arg(kept.error, QString(DataFileNames::kBudgetBackup)));
    }
    if (!out.stopped) {
        text << QCoreApplication::translate("BudgetFileGuard", "What could be read is shown.");
    }
    // Paragraphs are split by blank lines. A stopped read with gaps gives, for example: the error,
    // the gap lines, then the note about the kept copy.
    out.message = text.join(QStringLiteral("\n\n"));
    return out;
}

QString BudgetFileGuard::save(const BudgetSheet& sheet, const BudgetDetails& details) {
    QStringList lines;
    // If the lines cannot be built, the error is returned before anything on disk is touched.
    if (const QString error = budgetFileLines(sheet, details, lines); !error.isEmpty()) {
        return QCoreApplication::translate("BudgetFileGuard", "Cannot write file \"%1\". %2")
            .arg(budgetPath(), error);
    }
    const QByteArray ours = TextFile::encodeLines(lines);
    const std::optional<QByteArray> now = onDisk();
    // Example: read A, disk now B, ours C, so the user is asked. If disk and ours are both B,
    // nothing would be lost, so the save goes on. A file absent at remember() and present now also
    // counts as changed.
    if (m_remembered && now && now != m_read && *now != ours) {
        bool savedBeside = false;
        // On Yes, the other file has been moved aside and the save continues; on No, ours was
        // written beside it; on an error, nothing is saved.
        if (const QString error = keepTheirs(ours, savedBeside); !error.isEmpty() || savedBeside) {
            return error;
        }
    }
    const BudgetSaved saved = saveBudgetKeepingBackup(
        budgetPath(), m_services.dataDir.pathForWriting(DataFileNames::kBudgetBackup), sheet,
        details, m_services.clock.now());
    if (!saved.error.isEmpty()) {
        return saved.error;
    }
    // The next save compares the file with what was just written, so a file this run saved is not
    // taken for another program's.
    m_read = ours;
    if (!saved.note.isEmpty()) {
        m_services.messages.information(
            QCoreApplication::translate("BudgetFileGuard", "The budget was saved. ") + saved.note,
            m_window);
    }
    return QString();
}

QString BudgetFileGuard::keepTheirs(const QByteArray& ours, bool& savedBeside) {
    const QString path = budgetPath();
    const QDateTime when = m_services.clock.now();
    const QString theirsAs = datedName(path + QStringLiteral(".changed"), when);
    const QString oursAs = datedName(path + QStringLiteral(".saved"), when);
    const bool replace = m_services.messages.askYesNo(
        MessageKind::Warning,
        QCoreApplication::translate(
            "BudgetFileGuard",
            "The budget file \"%1\" has been changed by another program since "
            "Dawnpath read it.\n\nSave your budget in its place?\n\nYes keeps the "
            "other program's file as \"%2\". No leaves that file as it is and saves "
            "your budget as \"%3\". Nothing is lost either way.")
            .arg(shown(path), QFileInfo(theirsAs).fileName(), QFileInfo(oursAs).fileName()),
        m_window);
    // Yes: the other program's file is moved to its ".changed" name, and an empty result lets
    // save() write ours at the path.
    if (replace) {
        const SetAside moved = setAsideAs(path, path + QStringLiteral(".changed"), when);
        if (!moved.error.isEmpty()) {
            return QCoreApplication::translate(
                       "BudgetFileGuard", "The budget was not saved, because the file that another "
                                          "program changed could not be kept as \"%1\". %2")
                .arg(theirsAs, moved.error);
        }
        return QString();
    }
    // No: ours is written beside the file, which stays as it is.
    const SetAside kept = keepCopy(ours, path + QStringLiteral(".saved"), when);
    if (!kept.error.isEmpty()) {
        return QCoreApplication::translate("BudgetFileGuard", "Cannot write file \"%1\". %2")
            .arg(oursAs, kept.error);
    }
    savedBeside = true;
    // The file now on disk counts as read, so the next save does not ask about the same change
    // again.
    m_read = onDisk();
    m_services.messages.information(
        QCoreApplication::translate("BudgetFileGuard", "Your budget is saved as \"%1\", in \"%2\".")
            .arg(QFileInfo(kept.path).fileName(), shown(QFileInfo(kept.path).absolutePath())),
        m_window);
    return QString();
}
