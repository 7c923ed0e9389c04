/*
 * Picks the folder the program works in: the start folder when it holds both the catalogue and the
 * links file, otherwise the user folder, with the start folder kept when no user folder is known.
 */
#include "budget/WorkingFolder.h"

#include "budget/DataFileNames.h"
#include "common/DataFolders.h"

bool holdsDataFiles(const DataDirectory& dir) {
    return dir.find(DataFileNames::kCatalogue) && dir.find(DataFileNames::kLinks);
}

DataDirectory workingFolder(const DataDirectory& started, const DataFolders& folders) {
    if (holdsDataFiles(started) || folders.user.isEmpty()) {
        return started;
    }
    return DataDirectory(folders.user);
}
