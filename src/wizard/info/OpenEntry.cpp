/*
 * Turns links-file entries into desktop opens. ShellTarget decides what an entry may become, and
 * open hands the result to the services' shell hook. Messages go through the services' messages
 * when an entry is refused or the desktop cannot open it.
 */
#include "wizard/info/OpenEntry.h"

#include "common/Services.h"

#include <QCoreApplication>

namespace {

void open(const Services& services, const QUrl& url, const QString& shown, QWidget* parent) {
    // With no shell hook set, nothing is opened and nothing is said; only a hook that returns
    // false brings the message.
    if (services.shellOpen && !services.shellOpen(url)) {
        services.messages.error(
            QCoreApplication::translate(
                "OpenEntry", "\"%1\" could not be opened: no program on this computer is set up to "
                             "open it.")
                .arg(shown),
            parent);
    }
}

} // namespace

void openWebEntry(const Services& services, const QString& entry, QWidget* parent) {
    if (const auto url = ShellTarget::web(entry)) {
        open(services, *url, url->toDisplayString(), parent);
    }
}

void openMediaEntry(const Services& services, const QString& entry, QWidget* parent) {
    const ShellTarget::Media media = ShellTarget::media(entry, services.dataDir);
    // Messages quote the entry as written, less surrounding spaces, not the resolved file path.
    const QString shown = entry.trimmed();
    switch (media.verdict) {
    case ShellTarget::Media::Verdict::Open:
        open(services, media.url, shown, parent);
        break;
    case ShellTarget::Media::Verdict::Empty:
        break;
    case ShellTarget::Media::Verdict::Missing:
        services.messages.error(
            QCoreApplication::translate("OpenEntry", "Cannot find the media file \"%1\".")
                .arg(shown),
            parent);
        break;
    case ShellTarget::Media::Verdict::Refused:
        services.messages.error(
            QCoreApplication::translate(
                "OpenEntry",
                "\"%1\" is not opened: media must be a document, picture, sound or video in "
                "the program's data folder, not a program.")
                .arg(shown),
            parent);
        break;
    }
}
