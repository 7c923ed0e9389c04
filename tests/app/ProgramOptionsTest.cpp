// dawnpath --help and --version, which must answer without a display.
#include "app/ProgramOptions.h"

#include "support/TempDataDir.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What one run of the program left behind: how it ended and everything written to standard output
// and standard error.
struct ProgramRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// The program started as from a terminal with no display at all.
ProgramRun runWithoutDisplay(const QStringList& args, const QString& outputFile = QString()) {
    // With these three variables gone, Qt has no platform or display to use, so an option that
    // tried to open a window would fail instead of answering.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        env.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    // Output is sent to a file only when one is given. Otherwise it stays captured for
    // readAllStandardOutput.
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(DAWNPATH_PROGRAM), args);
    // The wait is capped at 30 seconds. A run that times out is reported, and whatever was
    // collected is still returned.
    EXPECT_TRUE(process.waitForFinished(30000)) << args.join(' ').toStdString();
    return {process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
            process.readAllStandardError()};
}

TEST(ProgramOptions, VersionAndHelpAnswerWithoutAWindow) {
    // The version macro is a string literal, so it joins the surrounding literals into the one
    // expected line.
    const QByteArray version = "dawnpath " DAWNPATH_VERSION "\n";
    for (const QStringList& args :
         {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("-v")}}) {
        const ProgramRun run = runWithoutDisplay(args);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0) << run.err.data();
        EXPECT_EQ(run.out, version);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.data();
    }
    // Qt's own options beside it change nothing.
    for (const QStringList& args :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
          QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                      QStringLiteral("--help")}}) {
        const ProgramRun run = runWithoutDisplay(args);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0) << run.err.data();
        EXPECT_TRUE(run.out.startsWith("Usage: dawnpath [options]\n")) << run.out.data();
        EXPECT_TRUE(run.out.contains("-h, --help")) << run.out.data();
        EXPECT_TRUE(run.out.contains("-v, --version")) << run.out.data();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.data();
    }
}

TEST(ProgramOptions, TheManualPageHasTheOptionsAndVersion) {
    QFile page(TempDataDir::sourceDir() + QStringLiteral("/packaging/man/dawnpath.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString manual = QString::fromUtf8(page.readAll());
    // In the manual source, hyphens are written as backslash-hyphen, so the C++ literals double
    // each backslash to match the text as it is stored.
    for (const char* text : {"\\-\\-help", "\\-\\-version", "\"Dawnpath " DAWNPATH_VERSION "\""}) {
        EXPECT_TRUE(manual.contains(QString::fromLatin1(text))) << text;
    }
}

TEST(ProgramOptions, AnAnswerThatCannotBeWrittenIsAFailure) {
    for (const char* option : {"--help", "--version"}) {
        // Every write to /dev/full fails with ENOSPC, so the program must exit with 1 and report
        // the write error on standard error.
        const ProgramRun run =
            runWithoutDisplay({QString::fromLatin1(option)}, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1) << option;
        EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.data();
    }
}

TEST(ProgramOptions, EveryOtherArgumentIsLeftToTheApplication) {
    const std::vector<std::vector<const char*>> cases = {
        {"dawnpath"},
        {"dawnpath", "-reverse"}, // a 'v' among letters is not --version
        {"dawnpath", "-style", "fusion"},
        {"dawnpath", "-platform", "offscreen", "-qwindowtitle", "Budget"},
        {"dawnpath", "--unknown"},
        {"dawnpath", "budget.dpd"},
    };
    for (const auto& c : cases) {
        // Builds an argv as main receives it, ending in a null pointer. The const_cast only fits
        // string literals to the char** parameter.
        std::vector<char*> argv;
        for (const char* arg : c) {
            argv.push_back(const_cast<char*>(arg));
        }
        argv.push_back(nullptr);
        // nullopt means the arguments are left for the application to handle. The last argument
        // labels a failing case.
        EXPECT_EQ(answerProgramOptions(int(c.size()), argv.data()), std::nullopt) << c.back();
    }
}

} // namespace
