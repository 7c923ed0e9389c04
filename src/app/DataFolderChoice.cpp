/*
 * Chooses the data folder and, when the per-user folder is taken, seeds it from the first shipped
 * folder that holds the data files; seeding errors go back to the caller.
 */
#include "app/DataFolderChoice.h"

#include "budget/WorkingFolder.h"
#include "common/DataFolders.h"
#include "common/DataSeeder.h"

DataFolderChoice chooseDataFolder(const DataDirectory& started, const DataFolders& folders) {
    // With no per-user folder, workingFolder decides alone.
    if (holdsDataFiles(started) || folders.user.isEmpty()) {
        return {workingFolder(started, folders), {}};
    }
    for (const QString& shipped : folders.shipped) {
        if (holdsDataFiles(DataDirectory(shipped))) {
            return {DataDirectory(folders.user), DataSeeder::seed(shipped, folders.user)};
        }
    }
    return {DataDirectory(folders.user), {}};
}
