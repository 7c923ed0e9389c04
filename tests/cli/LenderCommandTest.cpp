// dawnpath-cli lender, run as a script would run it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// json() parses standard output as one JSON object. Output that is empty or not an object gives an
// empty object, whose fields then read as undefined.
struct LenderRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Runs the tool as a script would, with "lender" placed before args. A run over 60 seconds fails
// the test. Given outputFile, standard output goes there and out stays empty.
LenderRun runLender(const QStringList& args, const QString& outputFile = QString()) {
    QProcess process;
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(DAWNPATH_CLI), QStringList{QStringLiteral("lender")} + args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Splits on spaces and drops empty pieces; the case tables rely on it to turn one string into
// arguments.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// 500,000 at 6% over 30 years, settled on 15 January 2025.
QStringList homeLoan(const char* frequency = "monthly") {
    // The frequency is appended as its own argument, so any word can be passed, valid or not.
    return words("--amount 500000 --rate 6 --period 30 --settlement 2025-01-15 --frequency") +
           QStringList{QString::fromLatin1(frequency)};
}

// toString gives an empty string for anything that is not a JSON string. Figures compared through
// text must therefore be JSON strings, and null fields compare as empty.
QString text(const QJsonValue& value) {
    return value.toString();
}

TEST(LenderCommand, TheIssuesWorkedChecks) {
    // No first date is given; the defaults test below shows it is taken as 2025-02-15, one month
    // after settlement.
    const LenderRun monthly = runLender(homeLoan());
    ASSERT_EQ(monthly.exitCode, 0) << monthly.err.data();
    EXPECT_TRUE(monthly.err.isEmpty());
    const QJsonObject o = monthly.json();
    EXPECT_EQ(text(o[QStringLiteral("status")]), QStringLiteral("ok"));
    EXPECT_TRUE(o[QStringLiteral("message")].isNull());
    EXPECT_TRUE(o[QStringLiteral("warning")].isNull());
    // The worked repayment of 2997.76 differs from the described 2997.75, and the run makes 361
    // repayments where the description counts 360. 15 February 2025 to 15 February 2055 inclusive
    // is 30 × 12 + 1 = 361 months.
    EXPECT_EQ(text(o[QStringLiteral("repayment")]), QStringLiteral("2997.76"));
    EXPECT_EQ(text(o[QStringLiteral("payoffDate")]), QStringLiteral("2055-02-15"));
    EXPECT_EQ(o[QStringLiteral("repaymentCount")].toInt(), 361);
    EXPECT_EQ(text(o[QStringLiteral("totalInterest")]), QStringLiteral("579984.31"));
    const QJsonObject described = o[QStringLiteral("described")].toObject();
    EXPECT_EQ(text(described[QStringLiteral("payment")]), QStringLiteral("2997.75"));
    EXPECT_EQ(text(described[QStringLiteral("totalInterest")]), QStringLiteral("579190.94"));
    EXPECT_EQ(described[QStringLiteral("paymentCount")].toInt(), 360);
    const QJsonArray events = o[QStringLiteral("events")].toArray();
    ASSERT_GE(events.size(), 2);
    // The first event is interest at the end of January, before any repayment. 500000 × 6% × 17 /
    // 365 = 1397.26, and the balance grows by that amount to 501397.26. The offset reads 0.00
    // because none was given.
    EXPECT_EQ(events.first().toObject(),
              (QJsonObject{{QStringLiteral("date"), QStringLiteral("2025-01-31")},
                           {QStringLiteral("kind"), QStringLiteral("interest")},
                           {QStringLiteral("amount"), QStringLiteral("1397.26")},
                           {QStringLiteral("balance"), QStringLiteral("501397.26")},
                           {QStringLiteral("offset"), QStringLiteral("0.00")}}));
    // The last event is a final repayment of 790.71 that brings the balance to exactly 0.00 on the
    // payoff date.
    EXPECT_EQ(events.last().toObject(),
              (QJsonObject{{QStringLiteral("date"), QStringLiteral("2055-02-15")},
                           {QStringLiteral("kind"), QStringLiteral("repayment")},
                           {QStringLiteral("amount"), QStringLiteral("790.71")},
                           {QStringLiteral("balance"), QStringLiteral("0.00")},
                           {QStringLiteral("offset"), QStringLiteral("0.00")}}));

    // Fortnightly, the loan takes 634 repayments and pays off in May 2049, earlier than the
    // monthly run's 2055.
    const QJsonObject fortnightly = runLender(homeLoan("fortnightly")).json();
    EXPECT_EQ(text(fortnightly[QStringLiteral("repayment")]), QStringLiteral("1498.88"));
    EXPECT_EQ(text(fortnightly[QStringLiteral("payoffDate")]), QStringLiteral("2049-05-05"));
    EXPECT_EQ(fortnightly[QStringLiteral("repaymentCount")].toInt(), 634);

    // An offset of 50000, with 500 deposited into it each month, brings payoff forward to July
    // 2046.
    const QJsonObject offset =
        runLender(homeLoan() + words("--offset 50000 --offset-deposit 500:monthly")).json();
    EXPECT_EQ(text(offset[QStringLiteral("payoffDate")]), QStringLiteral("2046-07-15"));
}

TEST(LenderCommand, CsvIsOneLinePerEvent) {
    // A lender's help page: the first repayment of 4,000 on 15 January.
    const LenderRun run = runLender(
        words("--amount 500000 --rate 4 --period 30 --frequency monthly --settlement 2025-01-01 "
              "--first-date 2025-01-15 --extra 1612.92 --rate-change 2025-03-01:4.125:keep "
              "--format csv"));
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    // Rows end in CRLF, so splitting on \n leaves a trailing \r on each line, and the expected
    // lines include it.
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QByteArray("date,kind,amount,balance,offset,rate\r"));
    // The rate column stays empty on rows that are not rate changes.
    EXPECT_EQ(lines[1], QByteArray("2025-01-15,repayment,2387.08,497612.92,0.00,\r"));
    EXPECT_EQ(lines[2], QByteArray("2025-01-15,extra,1612.92,496000.00,0.00,\r"));
    // Interest to 31 January is added to the balance: 496000.00 + 1691.18 = 497691.18.
    EXPECT_EQ(lines[3], QByteArray("2025-01-31,interest,1691.18,497691.18,0.00,\r"));
    // One check looks for a rate row dated 2025-03-01 with amount 2387.08; the other looks for a
    // row ending with offset 0.00 and rate 4.125. The two are checked separately, so they need not
    // be the same row.
    EXPECT_TRUE(run.out.contains("\n2025-03-01,rate,2387.08,") &&
                run.out.contains(",0.00,4.125\r\n"))
        << run.out.left(600).data();
    EXPECT_TRUE(run.out.endsWith(",repayment,") == false);
    // The last row ends with balance and offset at 0.00 and an empty rate, followed by CRLF.
    EXPECT_TRUE(run.out.endsWith(",0.00,0.00,\r\n")) << run.out.right(80).data();
}

TEST(LenderCommand, OptionsLeftOutTakeTheirDefaults) {
    const LenderRun shortest = runLender(homeLoan());
    // Each default is spelled out, including a rate change to the same 6% dated 2099, after the
    // 2055 payoff. The two outputs must match byte for byte.
    const LenderRun spelled = runLender(
        homeLoan() + words("--first-date 2025-02-15 --day-count 365 --charge month-end "
                           "--rounding cent-up --method split-monthly --interest-only 0 "
                           "--offset 0 --extra 0 --format json --rate-change 2099-01-01:6"));
    ASSERT_EQ(spelled.exitCode, 0) << spelled.err.data();
    EXPECT_EQ(shortest.out, spelled.out);
}

TEST(LenderCommand, ARepaymentThatNoLongerCoversTheInterestIsSaid) {
    // The rate rises to 9% from 2026 and falls to 5% from 2028, both in keep mode.
    const QStringList args = homeLoan() + words("--rate-change 2026-01-01:9:keep "
                                                "--rate-change 2028-01-01:5:keep");
    const LenderRun json = runLender(args);
    ASSERT_EQ(json.exitCode, 0) << json.err.data();
    const QString warning = text(json.json()[QStringLiteral("warning")]);
    // The JSON warning must mention 2026-01-31 while the run still exits 0.
    EXPECT_TRUE(warning.contains(QStringLiteral("2026-01-31"))) << warning.toStdString();
    const LenderRun csv = runLender(args + words("--format csv"));
    ASSERT_EQ(csv.exitCode, 0);
    // As CSV, the same warning goes to standard error behind "lender: ", apart from the rows.
    EXPECT_TRUE(csv.err.startsWith("lender: " + warning.toUtf8())) << csv.err.data();
}

TEST(LenderCommand, FiguresInTheNotationOfTheLocale) {
    // The amount, rate and lump amount use decimal commas, as de_DE writes them; --lump takes
    // DATE:AMOUNT.
    const LenderRun run =
        runLender(words("--amount 500000,00 --rate 6,000 --period 30 --frequency monthly "
                        "--settlement 2025-01-15 --locale de_DE --lump 2030-01-01:1000,50"));
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    // The output stays in one notation for scripts.
    EXPECT_EQ(text(run.json()[QStringLiteral("repayment")]), QStringLiteral("2997.76"));
    // The lump's 1000,50 comes back as "1000.50" among the events.
    EXPECT_TRUE(run.out.contains("\"amount\":\"1000.50\""));
}

TEST(LenderCommand, BadInputIsRefusedWithTheOptionAndExitTwo) {
    // Each case adds options after homeLoan's, which settles on 2025-01-15. Lumps and rate changes
    // dated on that day are refused just like earlier dates. message must equal the JSON message
    // exactly.
    const struct {
        const char* args; // after the home loan's
        const char* message;
    } cases[] = {
        {"--first-date 2025-01-14",
         "--first-date: The first repayment date cannot be before the settlement date."},
        {"--rate-change 2025-01-15:7",
         "--rate-change '2025-01-15:7': A rate change must be dated after the settlement date."},
        {"--rate-change 2026-01-01:7 --rate-change 2026-01-01:8:keep",
         "--rate-change '2026-01-01:8:keep': Two rate changes fall on one date."},
        {"--rate-change 2026-01-01:7:later", "--rate-change '2026-01-01:7:later': the mode must "
                                             "be reset or keep"},
        {"--rate-change 2026-01-01",
         "--rate-change '2026-01-01': not YYYY-MM-DD:RATE[:reset|keep]"},
        {"--period 10 --interest-only 10",
         "--interest-only: The interest-only period must be shorter than the loan period."},
        {"--interest-only 11", "--interest-only: The interest-only period must be from 0 to 10 "
                               "years."},
        {"--lump 2025-01-15:1000",
         "--lump '2025-01-15:1000': A lump sum must be dated after the settlement date."},
        {"--lump 2025-01-10:1000",
         "--lump '2025-01-10:1000': A lump sum must be dated after the settlement date."},
        {"--lump 2026-01-01:0.001", "--lump '2026-01-01:0.001': '0.001' has more than two "
                                    "decimals"},
        {"--offset-deposit 500:4weekly", "--offset-deposit '500:4weekly': the frequency must be "
                                         "weekly, fortnightly or monthly"},
        {"--offset-deposit 500:yearly", "--offset-deposit '500:yearly': the frequency must be "
                                        "weekly, fortnightly or monthly"},
        {"--extra 10.005", "--extra: '10.005' has more than two decimals"},
        {"--offset nan", "--offset: 'nan' is not a number"},
        {"--offset inf", "--offset: 'inf' is not a number"},
        {"--extra -5", "--extra: '-5' is below 0"},
        {"--first-date 15/01/2025", "--first-date '15/01/2025': not a date as YYYY-MM-DD"},
        {"--locale xx_YY", "unknown locale 'xx_YY'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const LenderRun run = runLender(homeLoan() + words(c.args));
        // Refused input exits 2 and still prints a JSON object with status invalid, the message, a
        // null repayment and no events.
        EXPECT_EQ(run.exitCode, 2);
        const QJsonObject o = run.json();
        EXPECT_EQ(text(o[QStringLiteral("status")]), QStringLiteral("invalid"));
        EXPECT_EQ(text(o[QStringLiteral("message")]).toStdString(), c.message);
        EXPECT_TRUE(o[QStringLiteral("repayment")].isNull());
        EXPECT_TRUE(o[QStringLiteral("events")].toArray().isEmpty());
        // Standard error carries the same message after "lender: ", ending in a newline.
        EXPECT_EQ(run.err, "lender: " + QByteArray(c.message) + '\n');
        // As CSV the reason goes to standard error alone.
        const LenderRun csv = runLender(homeLoan() + words(c.args) + words("--format csv"));
        EXPECT_EQ(csv.exitCode, 2);
        EXPECT_TRUE(csv.out.isEmpty()) << csv.out.data();
        EXPECT_EQ(csv.err, run.err);
    }
    // The main terms, and the required options left out.
    const struct {
        const char* args;
        const char* message;
    } terms[] = {
        {"--amount 500000.001 --rate 6 --period 30 --frequency monthly --settlement 2025-01-15",
         "--amount: '500000.001' has more than two decimals"},
        {"--amount NaN --rate 6 --period 30 --frequency monthly --settlement 2025-01-15",
         "--amount: 'NaN' is not a number"},
        {"--amount 0 --rate 6 --period 30 --frequency monthly --settlement 2025-01-15",
         "--amount: The loan amount must be more than 0."},
        {"--amount 1 --rate Infinity --period 30 --frequency monthly --settlement 2025-01-15",
         "--rate: 'Infinity' is not a number"},
        {"--amount 1 --rate 6.0001 --period 30 --frequency monthly --settlement 2025-01-15",
         "--rate: '6.0001' has more than three decimals"},
        {"--amount 1 --rate 6 --period 51 --frequency monthly --settlement 2025-01-15",
         "--period: The loan period must be from 1 to 50 years."},
        {"--amount 1 --rate 6 --period 2.5 --frequency monthly --settlement 2025-01-15",
         "--period: '2.5' is not a whole number of years"},
        {"--rate 6 --period 30 --frequency monthly --settlement 2025-01-15",
         "--amount is required"},
        {"--amount 1 --rate 6 --period 30 --frequency monthly", "--settlement is required"},
        {"--amount 1 --rate 6 --period 30 --frequency monthly --settlement 2025-02-30",
         "--settlement '2025-02-30': not a date as YYYY-MM-DD"},
    };
    // These cases vary or drop the main terms themselves, so each runs alone rather than after
    // homeLoan. Only the exit code and JSON message are checked.
    for (const auto& c : terms) {
        SCOPED_TRACE(c.args);
        const LenderRun run = runLender(words(c.args));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(text(run.json()[QStringLiteral("message")]).toStdString(), c.message);
    }
}

TEST(LenderCommand, ALoanNeverPaidOffIsAnErrorWithExitOne) {
    // Only a 7.5% rate change from 2026 in keep mode differs from the home loan. The test expects
    // that loan to pass the limit the message names, and this counts as a failed calculation
    // rather than bad input: exit 1 and status error.
    const LenderRun run = runLender(homeLoan() + words("--rate-change 2026-01-01:7.5:keep"));
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject o = run.json();
    EXPECT_EQ(text(o[QStringLiteral("status")]), QStringLiteral("error"));
    EXPECT_EQ(text(o[QStringLiteral("message")]),
              QStringLiteral("The loan is not paid off within 1200 months (100 years) of the "
                             "settlement date."));
    // payoffDate is null because the loan has no payoff, and the reason also goes to standard
    // error.
    EXPECT_TRUE(o[QStringLiteral("payoffDate")].isNull());
    EXPECT_TRUE(run.err.startsWith("lender: The loan is not paid off")) << run.err.data();
}

TEST(LenderCommand, OutputThatCannotBeWrittenIsAFailure) {
    // Both formats must notice the failed write to /dev/full, exit 1 and report the system's
    // message.
    for (const char* format : {"json", "csv"}) {
        const LenderRun run =
            runLender(homeLoan() + words("--format") + QStringList{QString::fromLatin1(format)},
                      QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1) << format;
        EXPECT_TRUE(run.err.contains("No space left on device"))
            << format << ": " << run.err.data();
    }
}

} // namespace
