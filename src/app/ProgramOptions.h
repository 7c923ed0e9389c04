#pragma once

#include <optional>

// --help and --version, answered before any application object exists, so
// that neither needs a display. Returns the exit status when one of them was
// given; every other argument is left to QApplication as before.
std::optional<int> answerProgramOptions(int argc, char** argv);
