/*
 * Runs `report` in a separate helper program. The arguments are checked here first; the helper
 * then gets the same arguments and shares this process's standard streams. Its exit code becomes
 * this command's.
 */
#include "cli/ReportForward.h"

#include "cli/ReportArguments.h"
#include "common/InstallLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <algorithm>

namespace Cli {

int forwardReport(const QStringList& args) {
    // Help and unusable arguments are answered here, without loading what the
    // reports need.
    const ReportArguments read = readReportArguments(args);
    if (!read.line) {
        return read.status;
    }
    const QStringList candidates =
        InstallLayout::helperCandidates(QStringLiteral("dawnpath-cli-report"));
    // The first executable candidate, in helperCandidates order, is used.
    const auto found =
        std::find_if(candidates.cbegin(), candidates.cend(),
                     [](const QString& path) { return QFileInfo(path).isExecutable(); });
    QTextStream err(stderr);
    if (found == candidates.cend()) {
        err << "report: cannot find "
            << QDir::toNativeSeparators(candidates.join(QStringLiteral(" or "))) << "\n";
        return 1;
    }
    const QString& helper = *found;
    QProcess run;
    // Forwarded channels let the helper write to this process's output and read its input
    // directly.
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.setInputChannelMode(QProcess::ForwardedInputChannel);
    // The arguments go unchanged, report name included, so the helper reads them again itself.
    run.start(helper, args);
    // Waits with no time limit; only a start failure is caught here, and other outcomes fall
    // through to the exit-status check.
    if (!run.waitForFinished(-1) && run.error() == QProcess::FailedToStart) {
        err << "report: " << run.errorString() << "\n";
        return 1;
    }
    // A crash or kill gives status 1 rather than the helper's exit code.
    if (run.exitStatus() != QProcess::NormalExit) {
        err << "report: " << QDir::toNativeSeparators(helper) << " ended abnormally\n";
        return 1;
    }
    return run.exitCode();
}

} // namespace Cli
