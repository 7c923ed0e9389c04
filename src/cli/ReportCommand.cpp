/*
 * Every report invocation ends with a message on standard error and exit status 2.
 */
#include "cli/Commands.h"

#include <QTextStream>

namespace Cli {

int report(const QStringList&) {
    QTextStream(stderr) << "report: not available yet\n";
    return 2;
}

} // namespace Cli
