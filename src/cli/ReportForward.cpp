#include "cli/ReportForward.h"

#include "cli/ReportArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace Cli {

int forwardReport(const QStringList& args) {
    // Help and unusable arguments are answered here, without loading what the
    // reports need.
    const ReportArguments read = readReportArguments(args);
    if (!read.line) {
        return read.status;
    }
    QString helper = QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("dawnpath-cli-report"));
#ifdef Q_OS_WIN
    helper += QStringLiteral(".exe");
#endif
    QTextStream err(stderr);
    if (!QFileInfo(helper).isExecutable()) {
        err << "report: cannot find " << QDir::toNativeSeparators(helper) << "\n";
        return 1;
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.setInputChannelMode(QProcess::ForwardedInputChannel);
    run.start(helper, args);
    if (!run.waitForFinished(-1) && run.error() == QProcess::FailedToStart) {
        err << "report: " << run.errorString() << "\n";
        return 1;
    }
    if (run.exitStatus() != QProcess::NormalExit) {
        err << "report: " << QDir::toNativeSeparators(helper) << " ended abnormally\n";
        return 1;
    }
    return run.exitCode();
}

} // namespace Cli
