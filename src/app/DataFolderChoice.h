#pragma once

#include "common/DataDirectory.h"

#include <QString>

struct DataFolders;

struct DataFolderChoice {
    DataDirectory dir;
    QString error; // for the user, when the per-user folder cannot be made ready
};

// Where the program works: the folder it was started in when that holds the
// catalogue and the links file (a portable copy, a folder prepared by hand);
// otherwise the per-user folder, first given whatever shipped files it lacks
// from the first shipped folder that holds them. When neither has the files,
// the wizard's check of its files tells the user.
DataFolderChoice chooseDataFolder(const DataDirectory& started, const DataFolders& folders);
