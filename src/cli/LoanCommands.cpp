#include "cli/Commands.h"

#include <QTextStream>

namespace Cli {

int loan(const QStringList&) {
    QTextStream(stderr) << "loan: not available yet\n";
    return 2;
}

int features(const QStringList&) {
    QTextStream(stderr) << "features: not available yet\n";
    return 2;
}

int schedule(const QStringList&) {
    QTextStream(stderr) << "schedule: not available yet\n";
    return 2;
}

} // namespace Cli
