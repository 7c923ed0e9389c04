#include "app/DataFolderChoice.h"

#include "budget/DataFileNames.h"
#include "common/DataFolders.h"
#include "common/DataSeeder.h"

namespace {

bool holdsDataFiles(const DataDirectory& dir) {
    return dir.find(DataFileNames::kCatalogue) && dir.find(DataFileNames::kLinks);
}

} // namespace

DataFolderChoice chooseDataFolder(const DataDirectory& started, const DataFolders& folders) {
    if (holdsDataFiles(started) || folders.user.isEmpty()) {
        return {started, {}};
    }
    for (const QString& shipped : folders.shipped) {
        if (holdsDataFiles(DataDirectory(shipped))) {
            return {DataDirectory(folders.user), DataSeeder::seed(shipped, folders.user)};
        }
    }
    return {DataDirectory(folders.user), {}};
}
