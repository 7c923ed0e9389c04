/*
 * Runs the tool's report subcommand as a child process and checks the PDF reports it writes from a
 * budget file or a loan's terms. runCli prepends "report" and can set the working folder and a
 * file size limit for the child. pdfText reads a PDF back through pdftotext, and pages counts its
 * form feeds. The fixture holds a TempDataDir where writeBudget puts the budget data file and
 * pdf() names the target. Tests cover where a report may go (a file, a pipe, standard output,
 * device nodes, refused node types), that a cut-short write keeps the earlier file, and that exit
 * 2 marks unusable arguments while exit 1 marks unusable data.
 */
#include "support/FileSizeLimit.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <tuple>
#include <unistd.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

// A file size limit makes the disk full beyond that many bytes.
CliRun runCli(const QStringList& args, const QString& workingDir = QString(),
              qint64 fileSizeLimit = -1) {
    QProcess process;
    if (!workingDir.isEmpty()) {
        process.setWorkingDirectory(workingDir);
    }
    if (fileSizeLimit >= 0) {
        // The modifier runs in the child between fork and exec, so the limit binds the tool and
        // never the test process.
        process.setChildProcessModifier([fileSizeLimit] { FileSizeLimit::apply(fileSizeLimit); });
    }
    process.start(QStringLiteral(DAWNPATH_CLI), QStringList{QStringLiteral("report")} + args);
    // Two minutes rather than one, since the every-row report runs to twenty pages or more.
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            process.readAllStandardOutput()};
}

// The text of a PDF as poppler reads it; pages end with a form feed.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    // -layout keeps the columns in place, and "-" sends the text to standard output rather than a
    // file.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(60000);
    EXPECT_EQ(pdftotext.exitCode(), 0) << "not a valid PDF: " << path.toStdString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int pages(const QString& text) {
    // Each page ends in a form feed, so the count of form feeds is the page count. Empty text
    // gives 0.
    return static_cast<int>(text.count(QChar(u'\f')));
}

// The payment is passed empty, so it is the field solved. An empty pdf gives --pdf an empty value,
// which the arguments test expects to be refused with exit 2.
QStringList loanArgs(const QString& pdf, const QString& frequency, const QString& years) {
    return {QStringLiteral("amortisation"),
            QStringLiteral("--amount"),
            QStringLiteral("300000"),
            QStringLiteral("--rate"),
            QStringLiteral("6.5"),
            QStringLiteral("--period"),
            years,
            QStringLiteral("--unit"),
            QStringLiteral("years"),
            QStringLiteral("--frequency"),
            frequency,
            QStringLiteral("--payment"),
            QString(),
            QStringLiteral("--first-date"),
            QStringLiteral("2001-03-01"),
            QStringLiteral("--locale"),
            QStringLiteral("en_AU"),
            QStringLiteral("--pdf"),
            pdf};
}

class ReportCommandTest : public ::testing::Test {
protected:
    // Ann's fortnightly 2,000 and Bob's monthly 1,500 are shown by the report as 52,000 (2,000 ×
    // 26) and 18,000 (1,500 × 12) a year. Any extraRows follow the fixed rows.
    void writeBudget(const QByteArray& extraRows = QByteArray()) {
        data.write(QStringLiteral("FCDPbudget.dpd"),
                   "H,Smith,Ann,Fortnightly,2000,0,Bob,Monthly,1500\r\n"
                   "R,Income,Rent from flat,Monthly,Rent,400\r\n"
                   "R,Expense,Groceries,Weekly,Food,180\r\n"
                   "R,Expense,Power,3 Monthly,Utilities,420\r\n"
                   "R,Long Term,New car,8,Transport,24000\r\n"
                   "R,Savings,Rainy day,Annually,Emergency,1000\r\n" +
                       extraRows);
    }
    QString pdf() const { return data.filePath(QStringLiteral("out.pdf")); }

    TempDataDir data;
};

TEST_F(ReportCommandTest, TheBudgetReportIsWrittenFromTheSavedBudget) {
    writeBudget();
    const CliRun run = runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                               QStringLiteral("--pdf"), pdf(), QStringLiteral("--locale"),
                               QStringLiteral("en_AU")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A missing sponsorlogo.bmp is reported on standard error, yet the run still exits 0.
    EXPECT_TRUE(run.err.contains(QStringLiteral("sponsorlogo.bmp"))) << "a warning, no failure";
    const QString text = pdfText(pdf());
    EXPECT_EQ(pages(text), 1);
    for (const char* expected :
         {"Budget Summary Report", "For: Ann and Bob", "Expense Summary", "ANN'S INCOME",
          "BOB'S INCOME", "$52,000.00", "$18,000.00", "Fortnightly", "ADDITIONAL INCOME",
          "Rainy day", "$1,000.00", "Budget Surplus", "End of Report"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }

    // Without --dir: the folder the tool is started in, since it holds the data files.
    data.write(QStringLiteral("FCDPregular.dpd"), "C,Food,Expense,\r\n");
    data.write(QStringLiteral("FCDPweb.dpd"), "W,1,https://www.example.com\r\n");
    // This run starts in data.path() with no --dir. --no-chart removes the Expense Summary, and
    // de_DE groups with dots and uses a decimal comma.
    ASSERT_EQ(
        runCli({QStringLiteral("budget"), QStringLiteral("--pdf"), pdf(),
                QStringLiteral("--no-chart"), QStringLiteral("--locale"), QStringLiteral("de_DE")},
               data.path())
            .exitCode,
        0);
    const QString german = pdfText(pdf());
    EXPECT_FALSE(german.contains(QStringLiteral("Expense Summary")));
    EXPECT_TRUE(german.contains(QStringLiteral("52.000,00"))) << german.toStdString();
}

TEST_F(ReportCommandTest, AnAmountThatIsNoNumberAbandonsTheBudgetReport) {
    writeBudget("R,Expense,Bad,Weekly,Food,12.5.0\r\n");
    // A placeholder at the target shows that a run which fails on its data leaves an existing file
    // as it was.
    data.write(QStringLiteral("out.pdf"), "kept");
    const CliRun run = runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                               QStringLiteral("--pdf"), pdf(), QStringLiteral("--locale"),
                               QStringLiteral("en_AU")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("'12.5.0' is not a valid floating point value")))
        << run.err.toStdString();
    EXPECT_EQ(data.read(QStringLiteral("out.pdf")), QByteArray("kept"));

    // With no budget file the arguments are still usable, so this is exit 1 and not 2.
    QFile::remove(data.filePath(QStringLiteral("FCDPbudget.dpd")));
    EXPECT_EQ(runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                      QStringLiteral("--pdf"), pdf()})
                  .exitCode,
              1);
}

// What stands at the --pdf name, links followed, as the test finds it after a run.
mode_t nodeType(const QString& path) {
    struct stat info {};
    // stat follows links. The result is 0 when nothing is at the path, and otherwise only the file
    // type bits.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A pipe takes the report as it is written; it used to be removed and a
// regular file put in its place, exit 0.
TEST_F(ReportCommandTest, APipeTakesTheReportAndStaysAPipe) {
    writeBudget();
    const QString pipe = data.filePath(QStringLiteral("report.pipe"));
    // Mode 0600, so only the test's own user can open the pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A reader that a pipe replaced by a file would leave waiting: ended after a while.
    QProcess reader;
    reader.start(QStringLiteral("cat"), {pipe});
    // cat opens the pipe for reading. Opening a FIFO for writing blocks until some reader has it
    // open.
    ASSERT_TRUE(reader.waitForStarted(10000));
    const CliRun run = runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                               QStringLiteral("--pdf"), pipe});
    // cat ends once the writer closes the pipe. If it still waits after 20 seconds it is killed,
    // so the test reaches its checks.
    if (!reader.waitForFinished(20000)) {
        reader.kill();
        reader.waitForFinished(10000);
    }
    const QByteArray received = reader.readAllStandardOutput();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(received.startsWith("%PDF-")) << received.left(20).toStdString();
    EXPECT_TRUE(received.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(nodeType(pipe), static_cast<mode_t>(S_IFIFO));
}

// Standard output for "-", with every write checked.
TEST_F(ReportCommandTest, ADashWritesTheReportToStandardOutput) {
    writeBudget();
    // The tool runs in data.path(), so if "-" were taken as a name, a file called "-" would appear
    // there.
    const CliRun run = runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                               QStringLiteral("--pdf"), QStringLiteral("-")},
                              data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("%PDF-"));
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("-"))));
}

// Character devices are written into (as root this replaced /dev/full). The
// nodes are made in the test's own folder, with the numbers of /dev/null and
// /dev/full.
TEST_F(ReportCommandTest, ADeviceIsWrittenIntoAndNeverReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    writeBudget();
    const struct {
        const char* name;
        unsigned minor;
        int exitCode;
        const char* told;
    } cases[] = {
        {"null", 3, 0, ""},
        {"full", 7, 1, "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString node = data.filePath(QString::fromLatin1(c.name));
        // Major 1 with minor 3 or 7, made inside the temporary folder, so no node under /dev is
        // touched.
        ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, c.minor)),
                  0);
        const CliRun run = runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                                   QStringLiteral("--pdf"), node});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // For null the text looked for is empty, and QString::contains finds an empty string in
        // any text. Only the full case really checks the message.
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.told))) << run.err.toStdString();
        EXPECT_EQ(nodeType(node), static_cast<mode_t>(S_IFCHR));
    }
}

// Anything else that is no file is refused with exit 1, and left as it was.
TEST_F(ReportCommandTest, ADirectoryOrASocketIsRefused) {
    writeBudget();
    const QString folder = data.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString socketPath = data.filePath(QStringLiteral("s.pdf"));
    // Binding a Unix socket leaves a socket node at its path.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    // Strictly less than, so the zero-filled sun_path keeps a terminating zero after the copied
    // name.
    ASSERT_LT(native.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const auto& [path, kind, type] :
         {std::tuple{folder, "a directory", static_cast<mode_t>(S_IFDIR)},
          std::tuple{socketPath, "a socket", static_cast<mode_t>(S_IFSOCK)}}) {
        SCOPED_TRACE(kind);
        const CliRun run = runCli({QStringLiteral("budget"), QStringLiteral("--dir"), data.path(),
                                   QStringLiteral("--pdf"), path});
        EXPECT_EQ(run.exitCode, 1);
        // The message names the kind found, as in "it is a directory".
        EXPECT_TRUE(run.err.contains(QStringLiteral("it is %1").arg(QLatin1String(kind))))
            << run.err.toStdString();
        EXPECT_EQ(nodeType(path), type);
    }
    ::close(socket);
}

TEST_F(ReportCommandTest, APdfCutShortByAFullDiskKeepsTheOneBefore) {
    writeBudget();
    const QStringList args = {QStringLiteral("budget"),
                              QStringLiteral("--dir"),
                              data.path(),
                              QStringLiteral("--pdf"),
                              pdf(),
                              QStringLiteral("--locale"),
                              QStringLiteral("en_AU")};
    // A first good run gives the file to keep and its size. Requiring more than 1,000 bytes means
    // the limit below still lets a real part of the new file be written.
    ASSERT_EQ(runCli(args).exitCode, 0);
    const QByteArray whole = data.read(QStringLiteral("out.pdf"));
    ASSERT_GT(whole.size(), 1000);

    // The disk fills up a little before the end of the new file.
    const CliRun run = runCli(args, QString(), whole.size() - 100);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(pdf())) << run.err.toStdString();
    const QByteArray after = data.read(QStringLiteral("out.pdf"));
    EXPECT_EQ(after.size(), whole.size());
    EXPECT_TRUE(after == whole);
    // Only the budget file and out.pdf remain, so no partial or temporary file is left in the
    // folder.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("FCDPbudget.dpd"), QStringLiteral("out.pdf")}));
}

TEST_F(ReportCommandTest, TheAmortisationReportPrintsAnniversariesOrEveryRow) {
    // Monthly payments over 25 years without --every-row give one page with a row for each
    // anniversary of 1/3/2001.
    const CliRun anniversaries = runCli(loanArgs(pdf(), QStringLiteral("monthly"), "25"));
    ASSERT_EQ(anniversaries.exitCode, 0) << anniversaries.err.toStdString();
    QString text = pdfText(pdf());
    EXPECT_EQ(pages(text), 1);
    for (const char* expected :
         {"Amortisation Report", "Loan Repayment Projections", "1/3/2001", "1/3/2002", "1/3/2003",
          "1/3/2004", "1/3/2005", "1/3/2006", "Grand Total"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // The payment on each anniversary, not the month after it.
    EXPECT_FALSE(text.contains(QStringLiteral("1/4/2002")));
    EXPECT_FALSE(text.contains(QStringLiteral("1/5/2002")));

    const CliRun everyRow =
        runCli(loanArgs(pdf(), QStringLiteral("weekly"), "25")
               << QStringLiteral("--every-row") << QStringLiteral("--no-chart"));
    ASSERT_EQ(everyRow.exitCode, 0) << everyRow.err.toStdString();
    text = pdfText(pdf());
    // Weekly for 25 years is 25 × 52 = 1,300 payments, hence the number 1300. Every page repeats
    // the title, and End of Report appears once.
    EXPECT_GE(pages(text), 20);
    EXPECT_EQ(text.count(QStringLiteral("Amortisation Report")), pages(text));
    EXPECT_EQ(text.count(QStringLiteral("End of Report")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("1300")));
    EXPECT_FALSE(text.contains(QStringLiteral("Loan Repayment Projections")));
}

TEST_F(ReportCommandTest, UnusableArgumentsAndUnworkableLoansAreToldApart) {
    writeBudget();
    struct Case {
        QStringList args;
        int exitCode;
    };
    // Exit 2 covers no report type, an unknown type, a missing or valueless --pdf, an unknown
    // option or locale, a missing folder, an empty --pdf and a yearly frequency. Exit 1 covers a
    // period or extra payment that is not a number.
    const Case cases[] = {
        {{}, 2},
        {{QStringLiteral("summary")}, 2},
        {{QStringLiteral("budget"), QStringLiteral("--dir"), data.path()}, 2},
        {{QStringLiteral("budget"), QStringLiteral("--pdf")}, 2},
        {{QStringLiteral("budget"), QStringLiteral("--pdf"), pdf(), QStringLiteral("--colour")}, 2},
        {{QStringLiteral("budget"), QStringLiteral("--pdf"), pdf(), QStringLiteral("--locale"),
          QStringLiteral("xx_nowhere")},
         2},
        {{QStringLiteral("budget"), QStringLiteral("--pdf"), pdf(), QStringLiteral("--dir"),
          data.filePath(QStringLiteral("no such folder"))},
         2},
        {loanArgs(QString(), QStringLiteral("monthly"), "25"), 2},
        {loanArgs(pdf(), QStringLiteral("yearly"), "25"), 2},
        {loanArgs(pdf(), QStringLiteral("monthly"), "twenty"), 1},
        {loanArgs(pdf(), QStringLiteral("monthly"), "25")
             << QStringLiteral("--extra") << QStringLiteral("lots"),
         1},
    };
    for (const Case& c : cases) {
        // Each run starts in data.path(), which holds a budget file, so cases without --dir fail
        // on their arguments and not on missing data.
        const CliRun run = runCli(c.args, data.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

} // namespace
