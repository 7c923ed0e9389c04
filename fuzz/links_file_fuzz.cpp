/*
 * Reads any bytes as a links file, then turns each web and media entry into a shell target,
 * ignoring results; media targets resolve against one data directory that is kept across inputs.
 */
#include "FuzzFile.h"
#include "budget/LinksFile.h"
#include "common/DataDirectory.h"
#include "common/ShellOpen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = writeFuzzFile(data, size, QStringLiteral("FCDPweb.dpd"));
    LinkEntries links;
    (void)readLinksFile(path, links);
    // What the windows do with the entries.
    static const DataDirectory dataDir;
    for (const QString& web : links.web) {
        (void)ShellTarget::web(web);
    }
    for (const QString& media : links.media) {
        (void)ShellTarget::media(media, dataDir);
    }
    return 0;
}
