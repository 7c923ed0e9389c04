#pragma once

#include <QByteArray>
#include <QString>

namespace Cli {

// Writes a command's whole output to standard output. Output that cannot be
// written (a full disk, a closed pipe) fails the command: exit status 1, with
// the reason on standard error. Returns the exit status, 0 when all is written.
int printOut(const QString& command, const QByteArray& output);

} // namespace Cli
