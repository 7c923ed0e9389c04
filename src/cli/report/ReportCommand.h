#pragma once

#include <QStringList>

namespace Cli {
// `report` of dawnpath-cli, run by dawnpath-cli-report: writes the report its
// first argument names with the options after it, and returns the exit status.
int report(const QStringList& args);
} // namespace Cli
