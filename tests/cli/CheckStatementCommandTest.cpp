// dawnpath-cli check-statement, run as a script would run it.
#include "loan/lender/LenderSchedule.h"
#include "support/EngineStatements.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Holds one run's exit code and both output streams; json() parses standard output and gives an
// empty object when it is not JSON.
struct CheckRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// With an output file, standard output is redirected there, so out stays empty and only err and
// the exit code can be checked.
CheckRun runCheck(const QStringList& args, const QString& outputFile = QString()) {
    QProcess process;
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(DAWNPATH_CLI),
                  QStringList{QStringLiteral("check-statement")} + args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Splits on single spaces and drops empty parts, so an argument given this way cannot itself
// contain a space.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The lenders' example: 500,000 at 4% settled on 1 January 2025, 4,000
// repaid on 15 January, 1,691.17 charged on 31 January (the help page's sum
// of two rounded parts).
const QByteArray kJanuary = "Date,Description,Amount,Balance\n"
                            "15/01/2025,Repayment,4000.00,-496000.00\n"
                            "31/01/2025,Interest charged,-1691.17,-497691.17\n";

class CheckStatementCommandTest : public ::testing::Test {
protected:
    // Returns the full path of the written file so it can be passed straight to --loan or
    // --offset.
    QString write(const QString& name, const QByteArray& bytes) {
        dir.write(name, bytes);
        return dir.filePath(name);
    }
    // Writes the January loan statement and returns the arguments most tests share: that file, a 4
    // percent rate and a start of 1 January 2025.
    QStringList january() {
        return QStringList{QStringLiteral("--loan"), write(QStringLiteral("loan.csv"), kJanuary)} +
               words("--rate 4 --from 2025-01-01");
    }

    TempDataDir dir;
};

TEST_F(CheckStatementCommandTest, TheLendersExampleAsJson) {
    const CheckRun run = runCheck(january());
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.data();
    // The computed charge is 14 days on 500,000 (767.1233) plus 17 days on 496,000 (924.0548),
    // 1,691.178 in all, which rounds to 1,691.18. The lender's rounded parts give 1,691.17. That
    // one-cent difference is within the default tolerance, so nothing is flagged.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "status": "ok", "message": null,
        "charges": [{"date": "2025-01-31", "from": "2025-01-01", "to": "2025-01-31", "days": 31,
                     "charged": "1691.17", "computed": "1691.18", "difference": "-0.01",
                     "flagged": false, "partial": false, "withoutOffset": "1691.18",
                     "impliedRate": "3.99998"}],
        "flaggedCount": 0, "totalCharged": "1691.17", "totalComputed": "1691.18",
        "firstBalanceMismatch": null})")
                                     .object();
    // Comparing whole objects also checks that no extra field is printed.
    EXPECT_EQ(run.json(), expected) << run.out.data();
    EXPECT_TRUE(run.out.endsWith("}\n"));
}

TEST_F(CheckStatementCommandTest, CsvIsOneLinePerInterestLine) {
    // A tolerance of 0 flags the one-cent difference that the default lets through. CSV lines end
    // in CRLF, and booleans are written as true and false.
    const CheckRun run = runCheck(january() + words("--format csv --tolerance 0"));
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    EXPECT_EQ(run.out, "date,from,to,days,charged,computed,difference,flagged,partial,"
                       "withoutOffset,impliedRate\r\n"
                       "2025-01-31,2025-01-01,2025-01-31,31,1691.17,1691.18,-0.01,true,false,"
                       "1691.18,3.99998\r\n");
}

TEST_F(CheckStatementCommandTest, AFlaggedChargeAndABalanceMismatchStillExitZero) {
    // The offset of 100,000 was left out of the charge; the offset statement
    // writes a balance its lines do not give.
    const QString offset =
        write(QStringLiteral("offset.csv"), "Date,Description,Amount,Balance\n"
                                            "01/01/2025,Opening deposit,100000.00,100000.00\n"
                                            "20/01/2025,Transfer,-10.00,99000.00\n");
    const CheckRun run = runCheck(january() + QStringList{QStringLiteral("--offset"), offset});
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    const QJsonObject o = run.json();
    // Keeping 100,000 in the offset lowers the computed charge well below what the lender charged,
    // so the charge is flagged. withoutOffset still shows the 1,691.18 computed as if there were
    // no offset.
    EXPECT_EQ(o[QStringLiteral("flaggedCount")].toInt(), 1);
    const QJsonObject charge = o[QStringLiteral("charges")].toArray().at(0).toObject();
    EXPECT_TRUE(charge[QStringLiteral("flagged")].toBool());
    EXPECT_EQ(charge[QStringLiteral("withoutOffset")].toString(), QStringLiteral("1691.18"));
    // Replaying the offset gives 100,000 less 10, that is 99,990, against the 99,000 written on 20
    // January. This is the first mismatch.
    EXPECT_EQ(o[QStringLiteral("firstBalanceMismatch")].toObject(),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("offset")},
                           {QStringLiteral("date"), QStringLiteral("2025-01-20")},
                           {QStringLiteral("statement"), QStringLiteral("99000.00")},
                           {QStringLiteral("replayed"), QStringLiteral("99990.00")}}));
}

TEST_F(CheckStatementCommandTest, BalancesInTheMismatchAsTheStatementWritesThem) {
    const QString loan =
        write(QStringLiteral("loan.csv"), "Date,Description,Amount,Balance\n"
                                          "15/01/2025,Repayment,4000.00,-496000.00\n"
                                          "20/01/2025,Fee,-10.00,-496100.00\n"
                                          "31/01/2025,Interest charged,-1691.17,-497791.17\n");
    const CheckRun run =
        runCheck(QStringList{QStringLiteral("--loan"), loan} + words("--rate 4 --from 2025-01-01"));
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    // The fee makes the replayed loan balance -496,010, while the statement writes -496,100. Both
    // balances appear in the statement's own two-decimal form.
    EXPECT_EQ(run.json()[QStringLiteral("firstBalanceMismatch")].toObject(),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("loan")},
                           {QStringLiteral("date"), QStringLiteral("2025-01-20")},
                           {QStringLiteral("statement"), QStringLiteral("-496100.00")},
                           {QStringLiteral("replayed"), QStringLiteral("-496010.00")}}));
}

TEST_F(CheckStatementCommandTest, ColumnsAndDateFormatForFilesWithoutAHeader) {
    const QString loan =
        write(QStringLiteral("loan.csv"), "2025.01.15;x;Repayment;4000,00;-496000,00\n"
                                          "2025.01.31;x;Interest;-1691,17;-497691,17\n");
    const QString offset =
        write(QStringLiteral("offset.csv"), "2025.01.10;x;Pay;1000,00;1000,00\n");
    // The files have no header and use semicolons and decimal commas. --columns names each field,
    // with skip ignoring the second, and --date-format reads the dotted dates.
    const CheckRun run =
        runCheck(QStringList{QStringLiteral("--loan"), loan, QStringLiteral("--offset"), offset} +
                 words("--rate 4 --from 2025-01-01 --columns date,skip,description,amount,balance "
                       "--date-format yyyy.MM.dd"));
    ASSERT_EQ(run.exitCode, 0) << run.err.data();
    // The loan has one interest line, so the first charge is the January one.
    const QJsonObject charge = run.json()[QStringLiteral("charges")].toArray().at(0).toObject();
    // 9 days on 500,000, 5 on 499,000 (less the offset) and 17 on 495,000.
    EXPECT_EQ(charge[QStringLiteral("computed")].toString().toStdString(), "1688.77");
    EXPECT_TRUE(run.json()[QStringLiteral("firstBalanceMismatch")].isNull());
}

TEST_F(CheckStatementCommandTest, AStatementMadeByTheLendersMethodAgreesInEveryFormat) {
    // Amounts are in cents and the rate is in thousandths of a percent, so 5990 is the 5.99 passed
    // to --rate and 350'000'00 is 350,000.00.
    LenderSettings loan;
    loan.amount = 350'000'00;
    loan.rate = 5990;
    loan.years = 25;
    loan.frequency = LenderFrequency::Fortnightly;
    loan.settlement = QDate(2024, 7, 1);
    loan.offset = 20'000'00;
    loan.deposit = {400'00, LenderFrequency::Fortnightly};
    const LenderResult schedule = computeLenderSchedule(loan);
    ASSERT_TRUE(schedule.ok());
    // Two years of statements from settlement give 24 interest lines, one a month, and every
    // export form is checked against the same schedule.
    const BankStatements s = bankStatements(schedule, loan.settlement, QDate(2026, 6, 30));
    for (const auto& [form, suffix] :
         {std::pair{ExportForm::Csv, ".csv"}, std::pair{ExportForm::CsvNewestFirst, ".txt"},
          std::pair{ExportForm::Ofx, ".ofx"}}) {
        SCOPED_TRACE(suffix);
        const QString loanFile = write(QStringLiteral("loan") + QLatin1String(suffix),
                                       exportStatement(s.loan, form, true, s.start));
        const QString offsetFile = write(QStringLiteral("offset") + QLatin1String(suffix),
                                         exportStatement(s.offset, form, false, s.start));
        const CheckRun run =
            runCheck({QStringLiteral("--loan"), loanFile, QStringLiteral("--offset"), offsetFile,
                      QStringLiteral("--rate"), QStringLiteral("5.99"), QStringLiteral("--from"),
                      QStringLiteral("2024-07-01")});
        ASSERT_EQ(run.exitCode, 0) << run.err.data();
        const QJsonObject o = run.json();
        // A statement built from the lender schedule must replay with no flagged charge, equal
        // totals and no balance mismatch in every form.
        EXPECT_EQ(o[QStringLiteral("flaggedCount")].toInt(), 0);
        EXPECT_EQ(o[QStringLiteral("charges")].toArray().size(), 24);
        EXPECT_EQ(o[QStringLiteral("totalCharged")], o[QStringLiteral("totalComputed")]);
        EXPECT_TRUE(o[QStringLiteral("firstBalanceMismatch")].isNull());
    }
}

struct RefusedCase {
    const char* args; // after the loan file of January
    int exitCode;
    const char* status;
    const char* message;
};

// Each message is checked as a prefix, so cases ending in ": " leave the rest of the reason
// unchecked.
const RefusedCase kRefused[] = {
    {"--rate 4.0001", 2, "invalid", "--rate: '4.0001' has more than three decimals"},
    {"--rate 4 --rate-change 2025-03-01:5 --rate-change 2025-03-01:5.5", 2, "invalid",
     "--rate-change '2025-03-01:5.5': Two rate changes on 2025-03-01: give one rate a day."},
    {"--rate 4 --rate-change 2025-03-01", 2, "invalid",
     "--rate-change '2025-03-01': not YYYY-MM-DD:RATE"},
    {"--rate 4 --tolerance 0.001", 2, "invalid", "--tolerance: '0.001' has more than two decimals"},
    {"--rate 4 --from 31/01/2025", 2, "invalid", "--from '31/01/2025': not a date as YYYY-MM-DD"},
    {"--rate 4 --columns date,description", 2, "invalid", "--columns 'date,description': "},
    {"--rate 4 --date-format dd/MM", 2, "invalid", "--date-format 'dd/MM': "},
    {"--rate 4 --interest-pattern (interest", 2, "invalid", "--interest-pattern '(interest': "},
    {"--rate 4 --opening-balance 1,000", 2, "invalid",
     "--opening-balance: '1,000' is not a number"},
};

TEST_F(CheckStatementCommandTest, RefusedArgumentsNameTheOption) {
    const QString loan = write(QStringLiteral("loan.csv"), kJanuary);
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.args);
        const CheckRun run = runCheck(QStringList{QStringLiteral("--loan"), loan} + words(c.args));
        // Refused arguments exit 2 but still print JSON with status invalid, an empty charges list
        // and a null flaggedCount. The message is repeated on standard error after the command
        // name.
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.data();
        const QJsonObject o = run.json();
        EXPECT_EQ(o[QStringLiteral("status")].toString().toStdString(), c.status);
        EXPECT_TRUE(
            o[QStringLiteral("message")].toString().startsWith(QString::fromUtf8(c.message)))
            << o[QStringLiteral("message")].toString().toStdString();
        EXPECT_TRUE(o[QStringLiteral("charges")].toArray().isEmpty());
        EXPECT_TRUE(o[QStringLiteral("flaggedCount")].isNull());
        EXPECT_TRUE(run.err.startsWith("check-statement: " + QByteArray(c.message)))
            << run.err.data();
    }
}

TEST_F(CheckStatementCommandTest, RequiredOptionsAndAStatementWithoutBalances) {
    EXPECT_EQ(runCheck(words("--rate 4")).json()[QStringLiteral("message")].toString(),
              QStringLiteral("--loan is required"));
    // The QIF statement has amounts but no balances, so the amount owed at the start cannot be
    // read from it.
    const QString loan =
        write(QStringLiteral("loan.qif"), "!Type:Oth L\nD15/01/2025\nT4000.00\nPRepayment\n^\n"
                                          "D31/01/2025\nT-1691.17\nPInterest\n^\n");
    const CheckRun noRate = runCheck({QStringLiteral("--loan"), loan});
    EXPECT_EQ(noRate.exitCode, 2);
    EXPECT_EQ(noRate.json()[QStringLiteral("message")].toString(),
              QStringLiteral("--rate is required"));
    const CheckRun noOpening =
        runCheck(QStringList{QStringLiteral("--loan"), loan} + words("--rate 4"));
    EXPECT_EQ(noOpening.exitCode, 2);
    EXPECT_EQ(noOpening.json()[QStringLiteral("message")].toString(),
              QStringLiteral("--opening-balance: The loan statement has no balances: give the "
                             "amount owed before its first line."));
    // Given 500,000 as the opening balance, the QIF file reproduces the CSV example's computed
    // 1,691.18.
    const CheckRun typed = runCheck(QStringList{QStringLiteral("--loan"), loan} +
                                    words("--rate 4 --opening-balance 500000 --from 2025-01-01"));
    ASSERT_EQ(typed.exitCode, 0) << typed.err.data();
    EXPECT_EQ(typed.json()[QStringLiteral("totalComputed")].toString(), QStringLiteral("1691.18"));
}

TEST_F(CheckStatementCommandTest, FilesThatAreNoStatementsAreUnreadable) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"empty.csv", "", "The loan statement \"empty.csv\": The file is empty."},
        {"dates.csv",
         "Date,Description,Amount\n15/01/2025,Repayment,4000.00\n32/01/2025,Interest,-1.00\n",
         "The loan statement \"dates.csv\": Line 3: \"32/01/2025\" is not a date."},
        {"missing.csv", QByteArray(), "The loan statement \"missing.csv\": Cannot open file"},
    };
    // Unreadable files exit 1 with status unreadable, and the message says which statement it is
    // before naming the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // missing.csv is never written, so the run meets a file that does not exist.
        if (name != QLatin1String("missing.csv")) {
            write(name, c.bytes);
        }
        const CheckRun run =
            runCheck(QStringList{QStringLiteral("--loan"), dir.filePath(name)} + words("--rate 4"));
        EXPECT_EQ(run.exitCode, 1);
        const QJsonObject o = run.json();
        EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("unreadable"));
        EXPECT_TRUE(
            o[QStringLiteral("message")].toString().startsWith(QString::fromUtf8(c.message)))
            << o[QStringLiteral("message")].toString().toStdString();
    }
    // The offset statement is named as such.
    const QString offset = write(QStringLiteral("offset.csv"), "Date,Amount\nyesterday,1.00\n");
    const CheckRun run = runCheck(january() + QStringList{QStringLiteral("--offset"), offset});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.json()[QStringLiteral("message")].toString().startsWith(
        QStringLiteral("The offset account's statement \"offset.csv\": Line 2")))
        << run.out.data();
}

TEST_F(CheckStatementCommandTest, TheFilesAreOnlyRead) {
    const QStringList args = january();
    // january() writes loan.csv before the listing is taken, so the comparison covers only what
    // the run itself might add, rename or change, hidden entries included.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QByteArray bytes = dir.read(QStringLiteral("loan.csv"));
    ASSERT_EQ(runCheck(args).exitCode, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    EXPECT_EQ(dir.read(QStringLiteral("loan.csv")), bytes);
}

TEST_F(CheckStatementCommandTest, OutputThatCannotBeWrittenFails) {
    for (const char* format : {"json", "csv"}) {
        // /dev/full can be opened but fails every write with no space left, so both formats must
        // notice the failed write and exit 1 rather than 0.
        const CheckRun run = runCheck(
            january() + QStringList{QStringLiteral("--format"), QString::fromLatin1(format)},
            QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1) << format;
        EXPECT_TRUE(run.err.contains("No space left on device"))
            << format << ": " << run.err.data();
    }
}

} // namespace
