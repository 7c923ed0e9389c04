/*
 * Words the recovery prompts. offerCopy() reads the copy at start-up; one that cannot be restored
 * is reported and set aside, and otherwise the user is asked whether to restore it.
 * closeWithoutSaving() picks a sentence for what a failed closing save would lose and asks,
 * defaulting to No. Text comes from the translator under the "RecoveryPrompts" context, and
 * setting aside goes through setAside() with the services' clock.
 */
#include "wizard/RecoveryPrompts.h"

#include "budget/RecoveryCopy.h"
#include "common/Services.h"
#include "common/SetAside.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RecoveryPrompts {

namespace {

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Why a copy cannot be restored, as the user is told.
QString unusableText(const RecoveryCopy::Read& read) {
    // Problem::None has no text and falls out to the empty string; the reason from the read goes
    // into the Unreadable and Damaged texts only.
    switch (read.problem) {
    case RecoveryCopy::Problem::Unreadable:
        return QCoreApplication::translate(
                   "RecoveryPrompts",
                   "The recovery copy of your last changes could not be read.\n\n%1")
            .arg(read.reason);
    case RecoveryCopy::Problem::Damaged:
        return QCoreApplication::translate(
                   "RecoveryPrompts",
                   "The recovery copy of your last changes is damaged and cannot be "
                   "restored.\n\n%1")
            .arg(read.reason);
    case RecoveryCopy::Problem::Newer:
        return QCoreApplication::translate(
            "RecoveryPrompts", "The recovery copy of your last changes was written by a newer "
                               "version of Dawnpath and cannot be restored here.");
    case RecoveryCopy::Problem::None:
        break;
    }
    return QString();
}

// Moves the copy out of the way; the text to add to a message about it.
QString putAside(Services& services, const QString& path) {
    // The current time from the services' clock goes into the dated name; on success the message
    // names the new file, on failure it gives setAside()'s error.
    const SetAside moved = setAside(path, services.clock.now());
    if (moved.error.isEmpty()) {
        return QCoreApplication::translate("RecoveryPrompts", "It has been set aside as \"%1\".")
            .arg(fileName(moved.path));
    }
    return QCoreApplication::translate(
               "RecoveryPrompts", "It could not be set aside (%1), and the next recovery copy will "
                                  "replace it.")
        .arg(moved.error);
}

} // namespace

std::optional<QString> offerCopy(Services& services, const QString& path, QWidget* window) {
    BudgetSheet sheet;
    BudgetDetails details;
    // The sheet and details are read only to test the copy; they are dropped here, and on Yes the
    // caller gets the path to restore from.
    const RecoveryCopy::Read read = RecoveryCopy::read(path, sheet, details);
    if (read.problem != RecoveryCopy::Problem::None) {
        // Setting aside comes before the warning so that the one message can say where the copy
        // went or why it stayed.
        const QString aside = putAside(services, path);
        services.messages.show(MessageKind::Warning,
                               unusableText(read) + QStringLiteral("\n\n") + aside,
                               MessageButtons::Ok, window);
        return std::nullopt;
    }
    if (services.messages.askYesNo(
            MessageKind::Warning,
            QCoreApplication::translate(
                "RecoveryPrompts",
                "Dawnpath closed without saving your last changes. Restore them?"),
            window)) {
        return path;
    }
    // A declined copy is set aside quietly; only a failure is reported, as an error naming the
    // copy.
    const SetAside moved = setAside(path, services.clock.now());
    if (!moved.error.isEmpty()) {
        services.messages.error(
            QCoreApplication::translate("RecoveryPrompts",
                                        "The recovery copy \"%1\" could not be set aside "
                                        "(%2), and the next recovery copy will replace it.")
                .arg(fileName(path), moved.error),
            window);
    }
    return std::nullopt;
}

bool closeWithoutSaving(Services& services, const QString& error, RecoveryKeeper::Loss loss,
                        const QString& copyPath, QWidget* window) {
    QString lost;
    // The loss picks the middle paragraph; KeptInCopy names only the copy's file, not its folder.
    switch (loss) {
    case RecoveryKeeper::Loss::Nothing:
        lost = QCoreApplication::translate(
            "RecoveryPrompts", "Nothing has been changed since Dawnpath started, so closing "
                               "without saving loses nothing.");
        break;
    case RecoveryKeeper::Loss::KeptInCopy:
        lost = QCoreApplication::translate(
                   "RecoveryPrompts",
                   "If you close without saving, your changes are kept in the "
                   "recovery copy \"%1\", and Dawnpath offers to restore them when it "
                   "next starts.")
                   .arg(fileName(copyPath));
        break;
    case RecoveryKeeper::Loss::Changes:
        lost = QCoreApplication::translate(
            "RecoveryPrompts", "If you close without saving, the changes you made since Dawnpath "
                               "started are lost: no recovery copy of them could be kept either.");
        break;
    }
    // A true result means close without saving; No is the default answer.
    return services.messages.askYesNoDefaultNo(
        MessageKind::Error,
        QCoreApplication::translate(
            "RecoveryPrompts",
            "%1\n\nThe budget was not saved; the budget file is left as it was.\n\n%2"
            "\n\nClose without saving?")
            .arg(error, lost),
        window);
}

} // namespace RecoveryPrompts
