#include "cli/StandardOutput.h"

#include "common/FileReplacement.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace Cli {

int printOut(const QString& command, const QByteArray& output) {
    // Unbuffered on the descriptor itself: nothing is left in a buffer whose
    // failing flush at exit no one would see.
    QFile out;
    QString reason;
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = out.errorString();
    } else {
        reason = writeAll(out, output);
    }
    if (reason.isEmpty()) {
        return 0;
    }
    QTextStream(stderr) << command << ": cannot write the output: " << reason << '\n';
    return 1;
}

} // namespace Cli
