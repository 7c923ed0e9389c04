#pragma once

#include <QStringList>

// One function per command; each takes the arguments after the command name
// and returns the exit status. Output goes to standard output, reasons for
// failure to standard error.
namespace Cli {
int totals(const QStringList& args);
int loan(const QStringList& args);
int features(const QStringList& args);
int schedule(const QStringList& args);
int report(const QStringList& args);
int afford(const QStringList& args);
int lender(const QStringList& args);
int checkStatement(const QStringList& args);
} // namespace Cli
