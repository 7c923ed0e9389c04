/*
 * Runs the command-line tool as a child process and checks what it prints for the loan, features
 * and schedule commands. runCli starts the binary at DAWNPATH_CLI and captures the exit code and
 * both output streams. loanArgs builds the shared argument list, with a fixed monthly frequency, a
 * first date of 2024-01-15 and the en_AU locale. json expects exit 0 and parses standard output as
 * one object. Refused calculations still exit 0 and are reported inside the object. Unusable
 * arguments exit 2, and output that cannot be written exits 1.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Both streams are read only after the wait, so each holds everything the tool wrote to it during
// the run.
CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(DAWNPATH_CLI), args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Every option is passed even when its value is empty. An empty period or payment leaves that
// field blank, and the tool then solves for it, as the solvedField checks below show.
QStringList loanArgs(const char* command, const char* amount, const char* rate, const char* period,
                     const char* unit, const char* payment) {
    return {
        QString::fromLatin1(command),  QStringLiteral("--amount"),     QString::fromLatin1(amount),
        QStringLiteral("--rate"),      QString::fromLatin1(rate),      QStringLiteral("--period"),
        QString::fromLatin1(period),   QStringLiteral("--unit"),       QString::fromLatin1(unit),
        QStringLiteral("--frequency"), QStringLiteral("monthly"),      QStringLiteral("--payment"),
        QString::fromLatin1(payment),  QStringLiteral("--first-date"), QStringLiteral("2024-01-15"),
        QStringLiteral("--locale"),    QStringLiteral("en_AU")};
}

// A bad exit code is recorded but the test goes on. Output that is not a JSON object parses to an
// empty QJsonObject, so the later field checks fail instead of crashing.
QJsonObject json(const CliRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

TEST(LoanCommands, LoanPrintsTheCalculation) {
    // The payment is blank, so it is the solved field. 200,000 at 7.5% a year paid monthly for 25
    // years gives 300 payments at a rate per period of 7.5 / 12 / 100 = 0.00625.
    const QJsonObject o = json(runCli(loanArgs("loan", "200000", "7.5", "25", "years", "")));
    EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    EXPECT_TRUE(o[QStringLiteral("message")].isNull());
    EXPECT_EQ(o[QStringLiteral("solvedField")].toString(), QStringLiteral("payment"));
    const QJsonObject boxes = o[QStringLiteral("boxes")].toObject();
    EXPECT_EQ(boxes[QStringLiteral("payment")].toString(), QStringLiteral("1477.98"));
    EXPECT_EQ(boxes[QStringLiteral("unit")].toString(), QStringLiteral("Years"));
    // To the cent (seven digits showed 243,394.70 and 454,212.50).
    EXPECT_EQ(o[QStringLiteral("interestLabel")].toString(), QStringLiteral("$243,394.72"));
    EXPECT_EQ(o[QStringLiteral("finalPaymentDate")].toString(), QStringLiteral("2049-01-15"));
    const QJsonObject terms = o[QStringLiteral("terms")].toObject();
    // Figures read back to the stored single-precision values.
    EXPECT_EQ(float(terms[QStringLiteral("totalInterest")].toDouble()), 243394.72f);
    EXPECT_EQ(float(terms[QStringLiteral("ratePerPeriod")].toDouble()), 0.00625f);
    EXPECT_EQ(terms[QStringLiteral("paymentCount")].toInt(), 300);
    EXPECT_EQ(terms[QStringLiteral("daysPerPeriod")].toInt(), -1);
    const QJsonArray table = o[QStringLiteral("rateTable")].toArray();
    // The rate table has 20 rows. The first starts at 7.750%, a quarter point above the loan's
    // 7.5%, and the last row's fourth column is checked to the cent like the interest label.
    ASSERT_EQ(table.size(), 20);
    EXPECT_EQ(table[0].toArray()[0].toString(), QStringLiteral("7.750%"));
    EXPECT_EQ(table[19].toArray()[3].toString(), QStringLiteral("$454,212.48"));
}

TEST(LoanCommands, RefusalsAreReportedInTheObject) {
    // The period is blank, so it is the field solved. A payment of 400 is less than the 500 of
    // interest a month that 100,000 × 6% / 12 comes to. This is reported as status invalid while
    // the process still exits 0.
    const QJsonObject invalid = json(runCli(loanArgs("loan", "100000", "6", "", "years", "400")));
    EXPECT_EQ(invalid[QStringLiteral("status")].toString(), QStringLiteral("invalid"));
    EXPECT_EQ(invalid[QStringLiteral("message")].toString(),
              QStringLiteral("One or more values entered are invalid"));
    EXPECT_EQ(invalid[QStringLiteral("solvedField")].toString(), QStringLiteral("period"));
    // A thousands separator in the amount gives status error rather than invalid. The object still
    // carries all 20 rate table rows.
    const QJsonObject error = json(runCli(loanArgs("loan", "1,000", "6", "", "years", "400")));
    EXPECT_EQ(error[QStringLiteral("status")].toString(), QStringLiteral("error"));
    EXPECT_EQ(error[QStringLiteral("message")].toString(),
              QStringLiteral("'1,000' is not a valid floating point value"));
    EXPECT_EQ(error[QStringLiteral("rateTable")].toArray().size(), 20);
}

TEST(LoanCommands, FeaturesAddTheOutcome) {
    // An offset, deposits and extra payments shorten the same 300-payment loan to 191 payments.
    QStringList args = loanArgs("features", "200000", "7.5", "25", "years", "");
    args << QStringLiteral("--offset") << QStringLiteral("20000") << QStringLiteral("--deposit")
         << QStringLiteral("200") << QStringLiteral("--extra") << QStringLiteral("100");
    const QJsonObject outcome = json(runCli(args))[QStringLiteral("outcome")].toObject();
    EXPECT_EQ(outcome[QStringLiteral("payoffPeriod")].toInt(), 191);
    EXPECT_EQ(outcome[QStringLiteral("newFinalDate")].toString(), QStringLiteral("2039-12-15"));
    // The offset passes the balance at payment 161, thirty payments before the pay-off at 191.
    EXPECT_EQ(outcome[QStringLiteral("offsetExceedsPeriod")].toInt(), 161);
    EXPECT_EQ(outcome[QStringLiteral("offsetExceedsDate")].toString(),
              QStringLiteral("2037-06-15"));
    const QJsonObject labels = outcome[QStringLiteral("labels")].toObject();
    EXPECT_EQ(labels[QStringLiteral("lbupdatedperiod")].toString(), QStringLiteral("191 periods"));
    // The interest of the schedule's rows, to the cent, and the difference of
    // the two totals shown (seven digits showed 100,634.90 and 142,759.80).
    EXPECT_EQ(labels[QStringLiteral("lbupdatedinterest")].toString(),
              QStringLiteral("$100,634.89"));
    EXPECT_EQ(labels[QStringLiteral("lbsavedinterest")].toString(), QStringLiteral("$142,759.83"));
}

TEST(LoanCommands, ScheduleAsCsvQuotesMoneyWithSeparators) {
    // With no --format, schedule writes CSV. Here that is three monthly payments on 1,000 at 12% a
    // year, which is 1% a period, with 200 in the offset.
    QStringList args = loanArgs("schedule", "1000", "12", "3", "payments", "");
    args << QStringLiteral("--offset") << QStringLiteral("200");
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 6);
    // Lines end in CRLF, so splitting on the newline leaves the carriage return at the end of each
    // line.
    EXPECT_EQ(lines[0], QByteArray("Date,Number,Payment,Offset,Principal,Interest,Balance\r"));
    // The opening row holds only the date and the balance. Money with a thousands separator is
    // quoted so its comma is not taken as a field break.
    EXPECT_EQ(lines[1], QByteArray("15/1/2024,,,,,,\"$1,000.00\"\r"));
    // The interest is 1% of the balance less the offset, (1,000 − 200) × 0.01 = 8.00. The offset
    // column shows 200 × 0.01 = 2.00, and the principal is 340.02 − 8.00 = 332.02.
    EXPECT_EQ(lines[2], QByteArray("15/2/2024,1,$340.02,$2.00,$332.02,$8.00,$667.98\r"));
    // The last payment repays what is owed: the principal totals the loan.
    EXPECT_EQ(lines[4], QByteArray("15/4/2024,3,$333.97,$2.00,$332.64,$1.33,$0.00\r"));
    // The totals are 3 × 2.00 = 6.00 of offset and 1,000.00 of principal plus 14.01 of interest,
    // which makes the 1,014.01 paid. The balance cell is left empty.
    EXPECT_EQ(lines[5], QByteArray("Grand Total,,\"$1,014.01\",$6.00,\"$1,000.00\",$14.01,\r"));

    // Separators and symbols beyond ASCII go out as UTF-8.
    args.replace(args.indexOf(QStringLiteral("en_AU")), QStringLiteral("fr_FR"));
    // In fr_FR the day and month gain leading zeros. The group separator is a narrow no-break
    // space, and the euro sign follows a no-break space.
    const CliRun fr = runCli(args);
    ASSERT_EQ(fr.exitCode, 0) << fr.err.toStdString();
    EXPECT_EQ(fr.out.split('\n').value(1),
              QStringLiteral("15/01/2024,,,,,,\"1\u202f000,00\u00a0\u20ac\"\r").toUtf8());
}

// The example of 200,000 at 7.5% over 25 years with an offset of 20,000,
// deposits of 200 and extra payments of 100: the interest once the offset
// passes the balance shows its sign, the pay-off row repays the 1,173.44
// still owed, and the Grand Total is the sum of the rows as shown.
TEST(LoanCommands, ScheduleOfTheLoanWithFeaturesAddsUp) {
    QStringList args = loanArgs("schedule", "200000", "7.5", "25", "years", "");
    args << QStringLiteral("--offset") << QStringLiteral("20000") << QStringLiteral("--deposit")
         << QStringLiteral("200") << QStringLiteral("--extra") << QStringLiteral("100")
         << QStringLiteral("--format") << QStringLiteral("csv");
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 304); // headers, opening row, 300 payments, Grand Total, end
    // At row 190 the negative interest adds to the principal: 1,577.98 + 341.92 = 1,919.90.
    EXPECT_EQ(lines[191], QByteArray("15/11/2039,190,\"$1,577.98\",$361.25,\"$1,919.90\",($341.92),"
                                     "\"$1,173.44\"\r"));
    // The payment is the balance owed less the negative interest: 1,173.44 − 355.17 = 818.27.
    EXPECT_EQ(lines[192],
              QByteArray("15/12/2039,191,$818.27,$362.50,\"$1,173.44\",($355.17),$0.00\r"));
    // After the pay-off, rows carry only the still-growing offset and a zero balance, through to
    // payment 300.
    EXPECT_EQ(lines[193], QByteArray("15/1/2040,192,,$363.75,,,$0.00\r"));
    // The interest total is the same 100,634.89 as the lbupdatedinterest label in the features
    // test.
    EXPECT_EQ(lines[302], QByteArray("Grand Total,,\"$300,634.47\",\"$93,562.50\","
                                     "\"$200,000.00\",\"$100,634.89\",\r"));
}

TEST(LoanCommands, ScheduleAsJson) {
    QStringList args = loanArgs("schedule", "1000", "12", "3", "payments", "");
    args << QStringLiteral("--format") << QStringLiteral("json");
    const QJsonObject o = json(runCli(args));
    const QJsonArray rows = o[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 6); // headers, opening row, three payments, Grand Total
    // Row 2 is the first payment and column 5 is its interest. With no offset this is 1% of 1,000,
    // which is 10.00.
    EXPECT_EQ(rows[2].toArray()[5].toString(), QStringLiteral("$10.00"));
    const QJsonArray series = o[QStringLiteral("series")].toArray();
    // Three series are returned. Only the first, Standard Loan, starts out shown, and the second
    // is checked as hidden.
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0].toObject()[QStringLiteral("title")].toString(),
              QStringLiteral("Standard Loan"));
    EXPECT_TRUE(series[0].toObject()[QStringLiteral("shown")].toBool());
    EXPECT_FALSE(series[1].toObject()[QStringLiteral("shown")].toBool());
    const QJsonArray points = series[0].toObject()[QStringLiteral("points")].toArray();
    // There are four points for three payments, with index 1 being the first payment and labelled
    // in the schedule's day/month/year form.
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[1].toObject()[QStringLiteral("label")].toString(),
              QStringLiteral("15/2/2024"));
}

TEST(LoanCommands, UnusableArgumentsExitWithTwo) {
    // Each case changes one thing in a usable command: a date not in yyyy-MM-dd form, an unknown
    // unit, --offset given to loan, an unknown format, or an unknown locale.
    QStringList badDate = loanArgs("loan", "1", "1", "1", "years", "");
    badDate.replace(badDate.indexOf(QStringLiteral("2024-01-15")), QStringLiteral("15/01/2024"));
    for (const QStringList& args : {badDate, loanArgs("loan", "1", "1", "1", "decades", ""),
                                    loanArgs("loan", "1", "1", "1", "years", "")
                                        << QStringLiteral("--offset") << QStringLiteral("5"),
                                    loanArgs("schedule", "1", "1", "1", "years", "")
                                        << QStringLiteral("--format") << QStringLiteral("xml"),
                                    loanArgs("features", "1", "1", "1", "years", "")
                                        << QStringLiteral("--locale") << QStringLiteral("xx_YY")}) {
        const CliRun run = runCli(args);
        // Unusable arguments give exit 2 and text on standard error rather than a JSON status.
        // This is what tells them apart from refused calculations.
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(LoanCommands, OutputThatCannotBeWrittenIsAFailure) {
    // schedule-json is no command of the tool but a label for schedule with --format json, so both
    // of schedule's writers are run against a full device.
    for (const char* command : {"loan", "features", "schedule", "schedule-json"}) {
        const bool json = qstrcmp(command, "schedule-json") == 0;
        QStringList args =
            loanArgs(json ? "schedule" : command, "200000", "7.5", "25", "years", "");
        if (json) {
            args << QStringLiteral("--format") << QStringLiteral("json");
        }
        QProcess process;
        // Every write to /dev/full fails with ENOSPC. The tool is expected to pass that error's
        // text on and exit 1.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(DAWNPATH_CLI), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), 1) << command;
        EXPECT_TRUE(err.contains("No space left on device")) << command << ": " << err.data();
    }
}

} // namespace
