// dawnpath-cli's arguments as a script or a person types them: help, version,
// refusals and the options' defaults.
#include "support/TempDataDir.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// One finished run of the tool: its exit code and its standard output and error as raw bytes,
// which the tests compare byte for byte.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program named by DAWNPATH_CLI with args and waits up to 60 seconds. A run that takes
// longer fails the current test, but whatever was read is still returned. Given outputFile,
// standard output goes to that file instead, so out comes back empty; the /dev/full test relies on
// this to make every write fail.
CliRun runCli(const QStringList& args, const QString& outputFile = QString()) {
    QProcess process;
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(DAWNPATH_CLI), args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Splits on single spaces and drops empty pieces, so words("") is an empty list and "report
// budget" becomes two arguments. No argument built this way can hold a space or be empty, which is
// why empty values are passed as QString() instead.
QStringList words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The options a help text lists, one to a line: "  --name <value>  what it does".
QSet<QString> listedOptions(const QByteArray& help) {
    // Matches a line that starts with exactly two spaces, an optional short form such as "-h, "
    // and then the long name. "  -h, --help  ..." yields "--help" and "  --amount <value>  ..."
    // yields "--amount". Deeper-indented lines and command lines such as "  totals ..." yield
    // nothing, and the set drops repeats.
    static const QRegularExpression line(QStringLiteral("^  (?:-\\w, )?(--[\\w-]+)"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> names;
    for (auto match = line.globalMatch(QString::fromUtf8(help)); match.hasNext();) {
        names << match.next().captured(1);
    }
    return names;
}

// Shared by the loan, features, schedule, afford and report amortisation entries below; kFeatures
// adds the options that features, schedule and report amortisation take on top.
const char* const kLoan = "--amount --rate --period --unit --frequency --payment --first-date "
                          "--movement --solved --locale";
const char* const kFeatures = "--offset --deposit --extra";

// A help topic as typed after "help" (report topics are two words), with the options its help must
// list apart from --help.
struct Topic {
    const char* name;
    QStringList options;
};

// Built once on first call and kept for the process. EveryCommandExplainsEachOfItsOptions and
// TheManualPageHasEveryCommandAndOption both walk it, so their expectations change with it.
const std::vector<Topic>& topics() {
    static const std::vector<Topic> all = {
        {"totals", words("--dir --locale")},
        {"loan", words(kLoan)},
        {"features", words(kLoan) + words(kFeatures)},
        {"schedule", words(kLoan) + words(kFeatures) + words("--format")},
        {"afford", words("--dir --buffer --includes-loan") + words(kLoan)},
        {"lender", words("--amount --rate --period --frequency --settlement --first-date "
                         "--day-count --charge --rounding --method --interest-only --rate-change "
                         "--offset --offset-deposit --extra --lump --format --locale")},
        {"check-statement",
         words("--loan --offset --rate --rate-change --day-count --interest-dated --tolerance "
               "--columns --date-format --interest-pattern --from --opening-balance "
               "--offset-opening-balance --format")},
        {"report budget", words("--dir --pdf --no-chart --locale")},
        {"report amortisation",
         words(kLoan) + words(kFeatures) + words("--pdf --every-row --no-chart")},
    };
    return all;
}

// For each topic, help is asked for three ways: "help NAME", "NAME --help" and "NAME -h". All
// three must give the same standard output and exit code 0.
TEST(CliHelp, EveryCommandExplainsEachOfItsOptions) {
    for (const Topic& topic : topics()) {
        SCOPED_TRACE(topic.name);
        const CliRun asked = runCli(words("help") + words(topic.name));
        // A failure here ends the whole test, not just this topic, and shows what the tool wrote
        // to standard error.
        ASSERT_EQ(asked.exitCode, 0) << asked.err.data();
        EXPECT_TRUE(asked.err.isEmpty()) << asked.err.data();
        // The trailing space makes the topic name match whole, so a usage line for a longer name
        // that starts the same way fails.
        EXPECT_TRUE(asked.out.startsWith("Usage: dawnpath-cli " + QByteArray(topic.name) + " "))
            << asked.out.data();
        // Every help lists --help besides the topic's own options, so it is added here. The sets
        // must be equal, so an extra option line fails as surely as a missing one.
        const QSet<QString> expected = QSet<QString>(topic.options.begin(), topic.options.end())
                                       << QStringLiteral("--help");
        EXPECT_EQ(listedOptions(asked.out), expected) << asked.out.data();
        // Each option line goes on to say what the option does.
        for (const QString& option : topic.options) {
            // For --amount the pattern is "^  --amount( <\w+>)? +\w": the name, an optional
            // placeholder such as "<value>", at least one space and then a word character. A name
            // line with no description fails, and "--offset" cannot match the "--offset-deposit"
            // line because a hyphen follows the name.
            const QRegularExpression explained(
                QStringLiteral("^  %1( <\\w+>)? +\\w").arg(QRegularExpression::escape(option)),
                QRegularExpression::MultilineOption);
            EXPECT_TRUE(explained.match(QString::fromUtf8(asked.out)).hasMatch())
                << option.toStdString();
        }
        for (const char* help : {"--help", "-h"}) {
            // The command's own --help and -h must print, byte for byte, what help NAME printed.
            const CliRun own = runCli(words(topic.name) << QString::fromLatin1(help));
            EXPECT_EQ(own.exitCode, 0) << help;
            EXPECT_EQ(own.out, asked.out) << help;
        }
    }
}

// The top-level help has a usage line, one indented line per command and only --help and --version
// as options. -h and help alone must print the same text, and report's help lists its two reports.
TEST(CliHelp, TheToolAndTheReportCommandListWhatTheyOffer) {
    const CliRun tool = runCli(words("--help"));
    ASSERT_EQ(tool.exitCode, 0);
    EXPECT_TRUE(tool.out.startsWith("Usage: dawnpath-cli [options] COMMAND")) << tool.out.data();
    for (const char* command : {"totals", "loan", "features", "schedule", "afford", "lender",
                                "check-statement", "report", "help"}) {
        // "\n  NAME " finds the command at the start of an indented line followed by a space, so a
        // name inside another word or in running text does not count.
        EXPECT_TRUE(tool.out.contains("\n  " + QByteArray(command) + " ")) << command;
    }
    // Command lines start with a letter rather than "--", so listedOptions sees only the tool's
    // own options here.
    EXPECT_EQ(listedOptions(tool.out),
              (QSet<QString>{QStringLiteral("--help"), QStringLiteral("--version")}));
    for (const char* same : {"-h", "help"}) {
        // Only standard output is compared for these spellings; their exit codes are not checked.
        EXPECT_EQ(runCli(words(same)).out, tool.out) << same;
    }

    const CliRun report = runCli(words("help report"));
    ASSERT_EQ(report.exitCode, 0);
    EXPECT_TRUE(report.out.contains("\n  budget ")) << report.out.data();
    EXPECT_TRUE(report.out.contains("\n  amortisation ")) << report.out.data();
    // report --help must print exactly what help report printed.
    EXPECT_EQ(runCli(words("report --help")).out, report.out);
}

TEST(CliHelp, TheManualPageHasEveryCommandAndOption) {
    // Reads the man page from the packaging folder of the source tree.
    QFile page(TempDataDir::sourceDir() + QStringLiteral("/packaging/man/dawnpath-cli.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString manual = QString::fromUtf8(page.readAll());
    // The macro is a string literal pasted into the pattern at compile time. The page must
    // therefore name, in double quotes, exactly the version the tool is built with.
    EXPECT_TRUE(manual.contains(QStringLiteral("\"Dawnpath " DAWNPATH_VERSION "\"")));
    for (const Topic& topic : topics()) {
        // Each topic needs a subsection line naming it in full, for example ".SS report budget".
        EXPECT_TRUE(manual.contains(QStringLiteral(".SS ") + QString::fromLatin1(topic.name)))
            << topic.name;
        for (const QString& option : topic.options) {
            // roff writes a literal hyphen as "\-", so --amount is searched as "\-\-amount". The
            // option only has to appear somewhere in the page, not under its own subsection.
            EXPECT_TRUE(
                manual.contains(QString(option).replace(QLatin1Char('-'), QStringLiteral("\\-"))))
                << option.toStdString();
        }
    }
}

// The words the tool's completion offers after `typed`.
QStringList completions(const QStringList& typed) {
    // Asks the tool itself, through its __complete command, what it would offer. Words come back
    // one per line, and an empty output gives an empty list.
    const CliRun run = runCli(QStringList{QStringLiteral("__complete")} + typed);
    EXPECT_EQ(run.exitCode, 0) << run.err.data();
    return QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The names a help text lists under `heading`, one to a line: "  name  what it does".
QStringList listedNames(const QByteArray& help, const char* heading) {
    const QString text = QString::fromUtf8(help);
    // The search starts at the first occurrence of heading; mid(1) below drops that heading line
    // itself.
    const qsizetype from = text.indexOf(QLatin1String(heading));
    EXPECT_GE(from, 0) << heading;
    QStringList names;
    for (const QString& line : text.mid(from).split(QLatin1Char('\n')).mid(1)) {
        // The list ends at the first line without the two-space indent, such as the blank line
        // after it.
        if (!line.startsWith(QLatin1String("  "))) {
            break;
        }
        // section(' ', 2, 2) takes the third space-separated field: "  totals  Add up" splits into
        // "", "", "totals", ... and yields "totals".
        names << line.section(QLatin1Char(' '), 2, 2);
    }
    return names;
}

// The commands and reports the tool knows, whatever its table holds: the
// help's lists, the completion's words and the manual's sections agree.
TEST(CliHelp, HelpCompletionAndManualAgree) {
    // The command list is read from help, in help's order, and becomes the reference that the
    // completion and the manual are held to.
    const QStringList commands = listedNames(runCli(words("--help")).out, "Commands:");
    // Lists compare in order. Completing from nothing must offer the commands in help's order,
    // followed by --help and --version.
    EXPECT_EQ(completions({}), commands + words("--help --version"));
    // After help, only the commands are offered, without the two options.
    EXPECT_EQ(completions(words("help")), commands);
    const QStringList reports = listedNames(runCli(words("help report")).out, "Reports:");
    // After report, the reports come in help's order followed by --help; after help report, the
    // reports come alone.
    EXPECT_EQ(completions(words("report")), reports + words("--help"));
    EXPECT_EQ(completions(words("help report")), reports);

    QFile page(TempDataDir::sourceDir() + QStringLiteral("/packaging/man/dawnpath-cli.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString manual = QString::fromUtf8(page.readAll());
    // Every command but help has its section; report has one for each report.
    QStringList topics;
    for (const QString& command : commands) {
        if (command == QLatin1String("report")) {
            for (const QString& report : reports) {
                topics << command + QLatin1Char(' ') + report;
            }
        } else if (command != QLatin1String("help")) {
            topics << command;
        }
    }
    // Captures the rest of each line that begins ".SS ", in page order.
    static const QRegularExpression section(QStringLiteral("^\\.SS (.*)$"),
                                            QRegularExpression::MultilineOption);
    QStringList sections;
    for (auto match = section.globalMatch(manual); match.hasNext();) {
        sections << match.next().captured(1);
    }
    // Because lists are compared, the manual's subsections must come in the same order as the
    // commands in help, with report's entries where report stands.
    EXPECT_EQ(sections, topics);

    for (const QString& topic : topics) {
        SCOPED_TRACE(topic.toStdString());
        // Completing right after a topic's words offers its options. As a set, these must equal
        // the options its help lists, --help included.
        const QStringList offered = completions(topic.split(QLatin1Char(' ')));
        const CliRun help =
            runCli(QStringList{QStringLiteral("help")} + topic.split(QLatin1Char(' ')));
        EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()), listedOptions(help.out));
        for (const QString& option : offered) {
            // Every offered option must appear in the manual, with its hyphens written as "\-" as
            // above.
            EXPECT_TRUE(
                manual.contains(QString(option).replace(QLatin1Char('-'), QStringLiteral("\\-"))))
                << option.toStdString();
        }
    }
}

// Both spellings must print exactly the program name, the version it was built with and a newline,
// and nothing else.
TEST(CliArguments, TheVersionIsTheProjectsVersion) {
    for (const char* option : {"--version", "-v"}) {
        const CliRun run = runCli(words(option));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, QByteArray("dawnpath-cli " DAWNPATH_VERSION "\n")) << option;
    }
}

TEST(CliArguments, UnusableArgumentsAreRefusedWithTheReasonAndExitTwo) {
    // Each case pairs the typed arguments with the start of the message expected on standard
    // error. reason is only a prefix, so text after it is not checked.
    const struct {
        const char* args;
        const char* reason;
    } cases[] = {
        {"", "dawnpath-cli: no command given"},
        {"--bogus loan", "dawnpath-cli: Unknown option 'bogus'."},
        {"frobnicate", "dawnpath-cli: unknown command 'frobnicate'"},
        {"help frobnicate", "help: no command 'frobnicate'"},
        {"loan --bogus 1", "loan: Unknown option 'bogus'."},
        {"loan 200000", "loan: unexpected argument '200000'"},
        {"loan --amount", "loan: Missing value after '--amount'."},
        {"features --unit decades", "features: --unit must be years or payments"},
        {"schedule --format", "schedule: Missing value after '--format'."},
        {"schedule --format xml", "schedule: --format must be csv or json"},
        {"totals --dir", "totals: Missing value after '--dir'."},
        {"totals --offset 1", "totals: Unknown option 'offset'."},
        {"afford --includes-loan=yes", "afford: Unexpected value after '--includes-loan'."},
        {"afford --offset 1", "afford: Unknown option 'offset'."},
        {"lender --frequency yearly", "lender: --frequency must be weekly, fortnightly or monthly"},
        {"lender --frequency weekly --rounding up",
         "lender: --rounding must be cent-up, dollar-up or nearest-cent"},
        {"lender --lump", "lender: Missing value after '--lump'."},
        {"check-statement --format xml", "check-statement: --format must be json or csv"},
        {"check-statement --interest-dated later",
         "check-statement: --interest-dated must be period-end or day-after"},
        {"report", "report: name the report: budget or amortisation"},
        {"report summary", "report: unknown report 'summary'"},
        {"report budget --colour", "report: Unknown option 'colour'."},
        {"report amortisation --pdf", "report: Missing value after '--pdf'."},
    };
    // Every refusal exits with 2 and writes nothing to standard output. Its error text must also
    // carry a line beginning "Run 'dawnpath-cli ".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // words("") gives no arguments at all, which is the "no command given" case.
        const CliRun run = runCli(words(c.args));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.data();
        EXPECT_TRUE(run.err.startsWith(c.reason)) << run.err.data();
        EXPECT_TRUE(run.err.contains("\nRun 'dawnpath-cli ")) << run.err.data();
    }
}

TEST(CliArguments, LoanOptionsLeftOutTakeTheirDefaults) {
    // Only the three terms and the locale are given; every other loan option is left to its
    // default.
    const QStringList given = words("loan --amount 200000 --rate 7.5 --period 25 --locale en_AU");
    // Run on one day, so that today is the same first payment in both.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QDate today = QDate::currentDate();
        const CliRun shortest = runCli(given);
        // spelled states what the defaults should be: years, monthly, an empty payment box and
        // today as the first payment date.
        const CliRun spelled = runCli(
            given + QStringList{QStringLiteral("--unit"), QStringLiteral("years"),
                                QStringLiteral("--frequency"), QStringLiteral("monthly"),
                                QStringLiteral("--payment"), QString(),
                                QStringLiteral("--first-date"), today.toString(Qt::ISODate)});
        // Checked after both runs, so neither run started on a day other than today.
        if (QDate::currentDate() != today) {
            continue;
        }
        ASSERT_EQ(shortest.exitCode, 0) << shortest.err.data();
        EXPECT_EQ(shortest.out, spelled.out);
        const QJsonObject o = QJsonDocument::fromJson(shortest.out).object();
        EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("ok"));
        // Figures come back as JSON strings. toString yields an empty string for any non-string,
        // so a numeric value would fail this check.
        EXPECT_EQ(o[QStringLiteral("boxes")].toObject()[QStringLiteral("payment")].toString(),
                  QStringLiteral("1477.98"));
        // The expected final payment falls 25 years to the day after today, the first payment date
        // given in spelled.
        EXPECT_EQ(o[QStringLiteral("finalPaymentDate")].toString(),
                  today.addYears(25).toString(Qt::ISODate));
        return;
    }
    // Reached only when the day changed during both attempts.
    FAIL() << "the day changed during both attempts";
}

// /dev/full fails every write with "No space left on device". Each of these answers must notice
// the failed write, exit 1 and pass the system's message on to standard error.
TEST(CliArguments, AnswersThatCannotBeWrittenAreAFailure) {
    for (const char* args : {"--help", "--version", "help loan", "help lender", "report --help"}) {
        const CliRun run = runCli(words(args), QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1) << args;
        EXPECT_TRUE(run.err.contains("No space left on device")) << args << ": " << run.err.data();
    }
}

} // namespace
