#pragma once

#include <QStringList>

// The commands dawnpath-cli runs itself; each takes the arguments after the
// command name and returns the exit status. Output goes to standard output,
// reasons for failure to standard error. `report` runs in a program of its
// own (report/ReportCommand.h).
namespace Cli {
int totals(const QStringList& args);
int loan(const QStringList& args);
int features(const QStringList& args);
int schedule(const QStringList& args);
int afford(const QStringList& args);
int lender(const QStringList& args);
int checkStatement(const QStringList& args);
} // namespace Cli
