/*
 * Resolves an entry through ShellTarget and hands the address to the services' shell hook; nothing
 * happens when either is missing.
 */
#include "app/OpenEntry.h"

#include "common/Services.h"

void openWebEntry(const Services& services, const QString& entry) {
    if (const auto url = ShellTarget::web(entry); url && services.shellOpen) {
        services.shellOpen(*url);
    }
}

void openMediaEntry(const Services& services, const QString& entry) {
    if (const auto url = ShellTarget::media(entry, services.dataDir); url && services.shellOpen) {
        services.shellOpen(*url);
    }
}
