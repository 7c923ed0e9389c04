#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its data when it is not started in a folder that
// holds the data files, and where it finds the shipped files to begin with.
struct DataFolders {
    QString user;        // the per-user data folder
    QStringList shipped; // folders that may hold the shipped files, in the order to try

    // The per-user folder is `dawnpath` in the user's data folder (the XDG
    // data home on Linux), whatever the application's name. The shipped files
    // are looked for beside the executable first, so that a build tree or an
    // installation uses its own, then in the standard data folders.
    static DataFolders standard();
};
