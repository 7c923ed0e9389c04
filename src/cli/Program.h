#pragma once

#include <QStringList>

namespace Cli {

// The tool's first words: its own options, or the command to run with the
// arguments after it. Returns the exit status.
int runProgram(const QStringList& args);

} // namespace Cli
