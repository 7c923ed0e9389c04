#pragma once

#include "common/DataFolders.h"

class QApplication;
struct Services;

// The program from the splash to the end: settles the data directory (the
// services' one when it holds the data files, else the per-user folder of
// `folders`, seeded with the shipped files), shows the splash, sets the title,
// makes the wizard's windows hidden (the loan windows wait until Loan Analysis
// first opens), runs the event loop with the wizard window and returns the
// exit code once that window has closed. A per-user folder that cannot be made
// ready is reported and ends the program at once.
int runProgram(QApplication& app, Services& services,
               const DataFolders& folders = DataFolders::standard());
