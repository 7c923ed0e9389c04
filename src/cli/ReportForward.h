#pragma once

#include <QStringList>

namespace Cli {
// Runs `report` in dawnpath-cli-report (beside this program, or in the
// installation's libexec folder), which alone loads the widget, chart and
// print libraries; its output and exit status are this program's.
int forwardReport(const QStringList& args);
} // namespace Cli
