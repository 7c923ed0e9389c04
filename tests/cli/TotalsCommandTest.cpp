/*
 * Runs the command-line program's totals command as a child process against budget files written
 * into a temporary folder, then checks its exit code, its standard error and the JSON it prints.
 * Each fixture owns one TempDataDir, which run() passes as --dir. runIn() leaves --dir out and
 * sets the working folder and XDG_DATA_HOME instead, so the program has to find the budget itself.
 * Exit code 0 means JSON was printed, even when the recalculation stopped with a status. Exit code
 * 2 means the budget or an option could not be used and nothing reached standard output. Exit code
 * 1 means the printed output could not be written.
 */
#include "support/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// What one child run left behind: its exit code and both streams, read whole once it has ended.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Parses standard output as one JSON document; output that is not a JSON object gives an empty
    // object, so later lookups read as null or 0 instead of failing.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

class TotalsCommandTest : public testing::Test {
protected:
    // Starts the program with "totals --dir <fixture folder>" plus any extra arguments. When
    // outputFile is given, standard output goes to that file instead of the pipe, so out comes
    // back empty and any write failure shows only in err and the exit code.
    CliRun run(const QStringList& extra = {}, const QString& outputFile = QString()) const {
        QProcess process;
        if (!outputFile.isEmpty()) {
            process.setStandardOutputFile(outputFile);
        }
        process.start(QStringLiteral(DAWNPATH_CLI),
                      QStringList{QStringLiteral("totals"), QStringLiteral("--dir"), dir.path()} +
                          extra);
        // Waits at most 30 seconds; EXPECT rather than ASSERT, so a hang is reported and whatever
        // the streams hold is still returned.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }
    // Without --dir, started in `workingDir` by a user whose data folder is `dataHome`.
    static CliRun runIn(const QString& workingDir, const QString& dataHome) {
        QProcess process;
        process.setWorkingDirectory(workingDir);
        // Keeps the caller's own environment so the program still runs normally; only the per-user
        // data location is redirected.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        process.setProcessEnvironment(environment);
        // Without --dir the program has to choose between workingDir and the dawnpath folder under
        // dataHome on its own.
        process.start(
            QStringLiteral(DAWNPATH_CLI),
            {QStringLiteral("totals"), QStringLiteral("--locale"), QStringLiteral("en_AU")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }
    // totals.wages from the printed JSON, or 0 when the field is missing.
    static qint64 wages(const CliRun& r) {
        return r.json()[QStringLiteral("totals")].toObject()[QStringLiteral("wages")].toInteger();
    }
    // The budget folder that run() passes as --dir; each test gets a fresh, empty one.
    TempDataDir dir;
};

TEST_F(TotalsCommandTest, PrintsTotalsLabelsAndDissection) {
    // The header gives two earners, 500 weekly and 1000 monthly. The rows add a one-off gift of
    // 100, weekly groceries of 19.99, a long-term car cost and weekly savings of 50 filed under
    // "food" in lower case.
    dir.write(QStringLiteral("fcdpbudget.DPD"), // found without regard to letter case
              "H,Citizen,Jo,Weekly,500,0,Sam,Monthly,1000\r\n"
              "R,Income,Gift,This Time Only,Other,100\r\n"
              "R,Expense,Groceries,Weekly,Food,19.99\r\n"
              "R,Long Term,Car,2,Vehicle,25\r\n"
              "R,Savings,Holiday,Weekly,food,50\r\n");
    const CliRun r = run({QStringLiteral("--locale"), QStringLiteral("en_AU")});
    ASSERT_EQ(r.exitCode, 0) << r.err.data();
    const QJsonObject json = r.json();
    EXPECT_EQ(json[QStringLiteral("status")].toString(), QStringLiteral("complete"));
    EXPECT_TRUE(json[QStringLiteral("message")].isNull());
    const QJsonObject totals = json[QStringLiteral("totals")].toObject();
    // Amounts are in ten-thousandths. Wages are 500 × 52 + 1000 × 12 = 38000, which gives
    // 380000000, and the gift of 100 gives 1000000.
    EXPECT_EQ(totals[QStringLiteral("wages")].toInteger(), 380000000);
    EXPECT_EQ(totals[QStringLiteral("additionalIncome")].toInteger(), 1000000);
    // 19.99 × 52 = 1039.48 gives 10394800 and 50 × 52 = 2600 gives 26000000. totalExpenses is
    // 1039.48 + 12.00 + 2600 = 3651.48, so savings count on the expense side.
    EXPECT_EQ(totals[QStringLiteral("regularExpenses")].toInteger(), 10394800);
    EXPECT_EQ(totals[QStringLiteral("longTerm")].toInteger(), 120000);
    EXPECT_EQ(totals[QStringLiteral("savings")].toInteger(), 26000000);
    // Wages plus the gift: 38000 + 100 = 38100.
    EXPECT_EQ(totals[QStringLiteral("totalIncome")].toInteger(), 381000000);
    EXPECT_EQ(totals[QStringLiteral("totalExpenses")].toInteger(), 36514800);
    const QJsonObject labels = json[QStringLiteral("labels")].toObject();
    // The labels hold the same totals formatted as en_AU currency, keyed by label name, and there
    // are exactly seven of them.
    EXPECT_EQ(labels[QStringLiteral("lbtotalwages")].toString(), QStringLiteral("$38,000.00"));
    EXPECT_EQ(labels[QStringLiteral("lbtotalregulars")].toString(), QStringLiteral("$1,039.48"));
    EXPECT_EQ(labels[QStringLiteral("lbtotalexpenses")].toString(), QStringLiteral("$3,651.48"));
    EXPECT_EQ(labels.size(), 7);
    const QJsonArray dissection = json[QStringLiteral("dissection")].toArray();
    // Only the expense side is dissected. Groceries "Food" and savings "food" fall together under
    // "Food", "Vehicle" holds the long-term 12.00, and the gift's "Other" has no entry.
    ASSERT_EQ(dissection.size(), 2);
    EXPECT_EQ(dissection[0].toObject()[QStringLiteral("category")].toString(),
              QStringLiteral("Food"));
    EXPECT_EQ(dissection[1].toObject()[QStringLiteral("total")].toDouble(), 12.0);
    // The 32-bit total 3639.47998046875 is printed as its nearest short decimal.
    EXPECT_TRUE(r.out.contains("3639.48")) << r.out.data();
}

TEST_F(TotalsCommandTest, StopsLikeTheRecalculationWithoutLabels) {
    // Two weekly rents. Under de_DE the first amount reads as 100, and the second row is refused
    // as an invalid amount.
    dir.write(QStringLiteral("FCDPbudget.dpd"), "H,,,Weekly,500,0,,,\r\n"
                                                "R,Expense,Rent,Weekly,Home,100\r\n"
                                                "R,Expense,Rent,Weekly,Home,1.200,00\r\n");
    CliRun r = run({QStringLiteral("--locale"), QStringLiteral("de_DE")});
    // A stopped recalculation still prints JSON, so the exit code stays 0 and the reason travels
    // in status and message.
    ASSERT_EQ(r.exitCode, 0);
    QJsonObject json = r.json();
    EXPECT_EQ(json[QStringLiteral("status")].toString(), QStringLiteral("invalid-amount"));
    EXPECT_EQ(json[QStringLiteral("message")].toString(),
              QStringLiteral("One or more Expense entries have invalid amounts"));
    // No labels once it has stopped, but totals are still reported, holding only the valid rent:
    // 100 × 52 = 5200, so 52000000.
    EXPECT_TRUE(json[QStringLiteral("labels")].isNull());
    EXPECT_EQ(
        json[QStringLiteral("totals")].toObject()[QStringLiteral("regularExpenses")].toInteger(),
        52000000);

    // The wage field holds two letters O instead of zeros. This stops with the general "error"
    // status and the parse message, not with exit code 2.
    dir.write(QStringLiteral("FCDPbudget.dpd"), "H,,,Weekly,5OO,0,,,\r\n");
    // No --locale here, so the program's own default locale applies.
    r = run();
    ASSERT_EQ(r.exitCode, 0);
    json = r.json();
    EXPECT_EQ(json[QStringLiteral("status")].toString(), QStringLiteral("error"));
    EXPECT_EQ(json[QStringLiteral("message")].toString(),
              QStringLiteral("'5OO' is not a valid floating point value"));
}

TEST_F(TotalsCommandTest, MissingOrUnreadableFileExitsWithTwo) {
    CliRun r = run();
    // No budget file at all gives exit code 2, an explanation on standard error and nothing
    // printed.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(r.err.isEmpty());

    // A directory that carries the budget's name is no readable budget. It is removed again so
    // that the next write can create the real file there.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FCDPbudget.dpd")));
    EXPECT_EQ(run().exitCode, 2);
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("FCDPbudget.dpd")));

    // The header's sixth field must be an integer. Failing it stops the reading itself with exit
    // code 2, unlike the bad wage above, which only set status "error".
    dir.write(QStringLiteral("FCDPbudget.dpd"), "H,,,,,Personal,,,\r\n");
    r = run();
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("'Personal' is not a valid integer value")) << r.err.data();
}

// What the wizard reads, the command reads: a budget saved as UTF-16 gives
// its totals; a file with no details is refused as the wizard refuses it.
TEST_F(TotalsCommandTest, ReadsTheSavedBudgetAsTheWizardDoes) {
    // One earner at 500 weekly plus weekly groceries of 19.99. The Ł lies beyond Latin-1, so
    // neither of its UTF-16 bytes is NUL in either byte order.
    const QString budget = QStringLiteral("H,Citizen,\u0141ucja,Weekly,500,0,,,\r\n"
                                          "R,Expense,Groceries,Weekly,Food,19.99\r\n");
    // Each case gives a trace label, the file's bytes and the exit code expected.
    const struct {
        const char* what;
        QByteArray bytes;
        int exitCode;
    } cases[] = {
        {"UTF-16, little-endian",
         "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(budget)), 0},
        {"UTF-16, big-endian",
         "\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(budget)), 0},
        {"UTF-16 without its mark",
         QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(budget)), 0},
        {"rows but no details", "R,Expense,Groceries,Weekly,Food,19.99\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(QStringLiteral("FCDPbudget.dpd"), c.bytes);
        const CliRun r = run({QStringLiteral("--locale"), QStringLiteral("en_AU")});
        ASSERT_EQ(r.exitCode, c.exitCode) << r.err.data();
        // Only the markless case starts with neither FF nor FE, so only that case must tell on
        // standard error that it was read as UTF-16.
        if (c.exitCode == 0) {
            // Told when the encoding was only a guess.
            EXPECT_EQ(r.err.contains("read as UTF-16"),
                      !c.bytes.startsWith('\xFF') && !c.bytes.startsWith('\xFE'))
                << r.err.data();
            const QJsonObject totals = r.json()[QStringLiteral("totals")].toObject();
            // 500 × 52 = 26000 and 19.99 × 52 = 1039.48, both in ten-thousandths, whatever the
            // encoding.
            EXPECT_EQ(totals[QStringLiteral("wages")].toInteger(), 260000000);
            EXPECT_EQ(totals[QStringLiteral("regularExpenses")].toInteger(), 10394800);
        } else {
            // A file with rows but no header line is refused as unreadable, and nothing goes to
            // standard output.
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.contains("The saved budget could not be read: ")) << r.err.data();
        }
    }
}

// Lines end as an editor ends them; what cannot be read is told, never
// passed over in silence, and bytes that are no text are an error naming
// their line.
TEST_F(TotalsCommandTest, ReadsEveryLineEndAndTellsWhatItPassedOver) {
    // The lines carry no ending of their own, so joined() sets the ending of every line, the last
    // one included.
    const QByteArray lines[] = {"H,Citizen,Jo,Weekly,500,0,,,",
                                "R,Expense,Groceries,Weekly,Food,19.99",
                                "R,Income,Gift,This Time Only,Other,100"};
    // Puts `end` after each line, so the file also ends with a line end.
    const auto joined = [&](const char* end) {
        QByteArray out;
        for (const QByteArray& line : lines) {
            out += line + end;
        }
        return out;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        int exitCode;
        const char* told; // on standard error; empty: nothing
    } cases[] = {
        {"CR LF", joined("\r\n"), 0, ""},
        {"LF", joined("\n"), 0, ""},
        {"CR", joined("\r"), 0, ""},
        {"rows of no section",
         joined("\r\n") + "R,expense,Rent,Weekly,Home,300\r\nR,Expenses,Rent,"
                          "Weekly,Home,300\r\nX,something else\r\n",
         0, "3 lines were not read, the first of them line 4, \"R,expense,Rent,Weekly,Home,300\""},
        {"a NUL byte", joined("\r\n") + QByteArray("R,Expense,Rent,Weekly,\0Home,300\r\n", 33), 2,
         "Line 4 of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(QStringLiteral("FCDPbudget.dpd"), c.bytes);
        const CliRun r = run({QStringLiteral("--locale"), QStringLiteral("en_AU")});
        ASSERT_EQ(r.exitCode, c.exitCode) << r.err.data();
        // contains("") is always true, so the cases with nothing to tell pass here and are checked
        // for an empty stream further down.
        EXPECT_EQ(r.err.contains(c.told), true) << r.err.data();
        // Standard error must never carry the NUL byte itself, even when it names the line that
        // held one.
        EXPECT_FALSE(r.err.contains('\0'));
        // A refused file prints no JSON, so nothing is left to check for it.
        if (c.exitCode != 0) {
            continue;
        }
        if (QByteArray(c.told).isEmpty()) {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.data();
        }
        EXPECT_EQ(r.json()[QStringLiteral("status")].toString(), QStringLiteral("complete"));
        const QJsonObject totals = r.json()[QStringLiteral("totals")].toObject();
        // The same totals for every line ending and in spite of the skipped rows: 500 × 52, 19.99
        // × 52 and the one-off 100, all in ten-thousandths.
        EXPECT_EQ(totals[QStringLiteral("wages")].toInteger(), 260000000);
        EXPECT_EQ(totals[QStringLiteral("regularExpenses")].toInteger(), 10394800);
        EXPECT_EQ(totals[QStringLiteral("additionalIncome")].toInteger(), 1000000);
    }
}

// Without --dir the command reads the budget the program works on: in the
// folder it is started in when that holds the data files, else in the
// per-user folder.
TEST_F(TotalsCommandTest, WithoutDirReadsTheBudgetWhereTheProgramWorks) {
    // home is passed as XDG_DATA_HOME, and its dawnpath subfolder holds a budget at 500 weekly.
    TempDataDir home;
    home.write(QStringLiteral("dawnpath/FCDPbudget.dpd"), "H,Citizen,Jo,Weekly,500,0,,,\r\n");
    // portable holds a catalogue, web links and a budget at 100 weekly, which is enough for the
    // program to treat it as its data folder.
    TempDataDir portable;
    portable.write(QStringLiteral("FCDPregular.dpd"), "C,Food,Expense,\r\n");
    portable.write(QStringLiteral("fcdpweb.dpd"), "W,1,https://www.example.com\r\n");
    portable.write(QStringLiteral("FCDPbudget.dpd"), "H,Citizen,Jo,Weekly,100,0,,,\r\n");

    // The fixture folder is empty in this test, so the per-user budget is read: 500 × 52 = 26000.
    CliRun r = runIn(dir.path(), home.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.data();
    EXPECT_EQ(wages(r), 260000000);
    // Started in portable, its own budget is used instead of the per-user one: 100 × 52 = 5200.
    r = runIn(portable.path(), home.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.data();
    EXPECT_EQ(wages(r), 52000000);

    // Nothing there: the message names the folder looked in.
    QFile::remove(home.filePath(QStringLiteral("dawnpath/FCDPbudget.dpd")));
    // With the per-user budget gone and the working folder still empty, there is nothing to read,
    // so the exit code is 2.
    r = runIn(dir.path(), home.path());
    EXPECT_EQ(r.exitCode, 2);
    // QDir(...).path() gives the cleaned folder path that the message has to contain.
    EXPECT_TRUE(r.err.contains(QDir(home.filePath(QStringLiteral("dawnpath"))).path().toUtf8()))
        << r.err.data();
}

// A pipe or a directory in the budget's place is named for what it is, and
// never holds the command up.
TEST_F(TotalsCommandTest, ABudgetThatIsNoFileIsNamedSo) {
    // Each non-file is made in turn at the budget's exact path and removed again afterwards.
    const QString budget = dir.filePath(QStringLiteral("FCDPbudget.dpd"));
    // The unary + turns each capture-free lambda into a plain function pointer, so both pairs
    // share one type and fit a single initializer list.
    for (const auto& [what, make] :
         {std::pair{"directory", +[](const QString& p) { return QDir().mkdir(p); }},
          std::pair{"pipe", +[](const QString& p) {
                        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
                    }}}) {
        SCOPED_TRACE(what);
        // If the directory or pipe cannot be made, the whole test stops here.
        ASSERT_TRUE(make(budget));
        // A pipe with no writer would block a plain open for reading, yet the run still has to end
        // within the 30-second wait.
        const CliRun r = run();
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QByteArray("is not a regular file: it is a ") + what))
            << r.err.data();
        // Only one of the two removals applies to each kind; the other one simply fails.
        QFile::remove(budget);
        QDir().rmdir(budget);
    }
}

TEST_F(TotalsCommandTest, RefusesWhatItCannotHonour) {
    dir.write(QStringLiteral("FCDPbudget.dpd"), "H,Citizen,Jo,Weekly,500,0,,,\r\n");
    // A locale no one has is refused, not replaced by another.
    CliRun r = run({QStringLiteral("--locale"), QStringLiteral("xx_YY")});
    // A locale the program does not know is an error that names it, with exit code 2 and no JSON.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("xx_YY")) << r.err.data();

    // Totals that never reach the output are a failure.
    r = run({QStringLiteral("--locale"), QStringLiteral("en_AU")}, QStringLiteral("/dev/full"));
    // /dev/full can be opened, but every write to it fails with ENOSPC. The totals are lost, so
    // the program must say so and exit with 1.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.data();
}

} // namespace
