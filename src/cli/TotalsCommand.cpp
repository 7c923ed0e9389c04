#include "cli/Commands.h"

#include <QTextStream>

namespace Cli {

int totals(const QStringList&) {
    QTextStream(stderr) << "totals: not available yet\n";
    return 2;
}

} // namespace Cli
