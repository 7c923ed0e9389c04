#pragma once

#include "common/DataDirectory.h"

struct DataFolders;

// Where the program works: the folder it was started in when that holds the
// catalogue and the links file (a portable copy, a folder prepared by hand),
// otherwise the per-user folder. The command-line tool looks for the saved
// budget in the same place.
bool holdsDataFiles(const DataDirectory& dir);
DataDirectory workingFolder(const DataDirectory& started, const DataFolders& folders);
