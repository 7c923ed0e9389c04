/*
 * Handles --help and --version before Qt starts. The arguments are decoded and parsed with
 * QCommandLineParser. When either option is set, its text goes to standard output and an exit
 * status comes back. Otherwise nullopt tells the caller to build the application as usual.
 */
#include "app/ProgramOptions.h"

#include "common/FileReplacement.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

const QString kName = QStringLiteral("dawnpath");

// Writes the whole text to stdout, unbuffered. Returns 0 when writeAll reports no reason, and 1
// after printing the reason on stderr.
int printAnswer(const QString& text) {
    QFile out;
    QString reason;
    // Wraps the existing stdout descriptor rather than opening a file.
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = out.errorString();
    } else {
        reason = writeAll(out, text.toUtf8());
    }
    if (reason.isEmpty()) {
        return 0;
    }
    // For example "dawnpath: cannot write the output: <reason>".
    QTextStream(stderr) << kName << ": cannot write the output: " << reason << '\n';
    return 1;
}

} // namespace

std::optional<int> answerProgramOptions(int argc, char** argv) {
    QStringList args;
    // argv is in the local 8-bit encoding, so each argument is decoded before parsing.
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -reverse): read as
    // letters, -reverse would hold a 'v'.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Fiscora - Dawnpath: a budget wizard for a household or a small business,\n"
                       "with a loan and mortgage analysis beside it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // Arguments it does not know are QApplication's, as they always were.
    parser.parse(args);
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Swaps the parser's first line, its usage line, for one naming kName: "Usage: dawnpath
        // [options]".
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(kName));
        return printAnswer(
            text + QStringLiteral(
                       "\nQt's own options, such as -platform NAME and -style NAME, are taken as "
                       "well.\nThe same calculations are open to scripts through dawnpath-cli.\n"));
    }
    if (parser.isSet(version)) {
        // DAWNPATH_VERSION must be defined at compile time as a string.
        return printAnswer(QStringLiteral("%1 %2\n").arg(kName, QStringLiteral(DAWNPATH_VERSION)));
    }
    return std::nullopt;
}
