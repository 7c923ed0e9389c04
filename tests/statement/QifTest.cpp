/*
 * Tests the QIF statement reader on fixture files and on short texts written to a temporary
 * folder. Each table case either yields lines in describeLines' form, or is refused with a file
 * line and a reason fragment. A line reads as a date, an amount, "interest", and "@" with the
 * number of the transaction's D line. The cases cover header lines, the ^ separator, which of T
 * and U gives the amount, how the day/month order is detected and the caller's date format.
 */
#include "StatementFiles.h"
#include "statement/StatementReader.h"

#include <gtest/gtest.h>

namespace {

TEST(QifStatement, ReadsLoanAndOffsetAccounts) {
    const StatementRead loan =
        readStatement(statementFixture(QStringLiteral("loan.qif")), statementOptions());
    ASSERT_TRUE(loan.statement) << loan.error.message().toStdString();
    EXPECT_EQ(loan.statement->format, StatementFormat::Qif);
    // Month first, as only 01/31 reads; T wins over U; P and M together describe.
    EXPECT_EQ(describeLines(*loan.statement),
              QStringList({"2025-01-15 -4000.00 @2", "2025-01-31 1691.18 interest @6",
                           "2025-02-15 -4000.00 @11"}));
    EXPECT_EQ(loan.statement->lines[1].description, QStringLiteral("Interest charged January"));

    const StatementRead offset = readStatement(statementFixture(QStringLiteral("offset.qif")),
                                               statementOptions(StatementAccount::Offset));
    ASSERT_TRUE(offset.statement) << offset.error.message().toStdString();
    EXPECT_EQ(describeLines(*offset.statement),
              QStringList({"2025-01-02 3250.00 @8", "2025-01-15 -4000.00 @12"}));
    EXPECT_EQ(offset.statement->lines[1].description, QStringLiteral("Transfer to loan Repayment"));
}

// One row of the table. When lines is empty the file must be refused, at errorLine and with
// reason; errorLine 0 is used for the whole-file refusal "no transactions".
struct QifCase {
    const char* name;
    QByteArray text;
    QStringList lines; // empty when refused
    int errorLine = 0;
    const char* reason = "";
};

const QifCase kQif[] = {
    {"no ^ after the last transaction, lower-case type, blank lines",
     "!type:bank\n\nD31/01/2025\nT-5.00\nPInterest\n^\n\nD01/02/2025\nT10.00\n",
     {"2025-01-31 5.00 interest @3", "2025-02-01 -10.00 @8"}},
    {"a lone ^ ends nothing",
     "!Type:Oth L\n^\nD31/01/2025\nT-5.00\nPInterest\n^\n^\n",
     {"2025-01-31 5.00 interest @3"}},
    {"the memo alone describes",
     "!Type:Bank\nD31/01/2025\nT-5.00\nMInterest charged\n^\n",
     {"2025-01-31 5.00 interest @2"}},
    {"U alone gives the amount",
     "!Type:Bank\nD31/01/2025\nU-5.00\nPInterest\n^\n",
     {"2025-01-31 5.00 interest @2"}},
    {"lists beside the account",
     "!Type:Cat\nNGroceries\nE\n^\n!Type:Bank\nD31/01/2025\nT-5.00\nPInterest\n^\n",
     {"2025-01-31 5.00 interest @6"}},
    {"newest first",
     "!Type:Bank\nD01/02/2025\nT10.00\n^\nD31/01/2025\nT-5.00\nPInterest\n^\n",
     {"2025-01-31 5.00 interest @5", "2025-02-01 -10.00 @2"}},
    {"the amount missing",
     "!Type:Bank\nD31/01/2025\nT-5.00\nPInterest\n^\nD01/02/2025\nPPay\n^\n",
     {},
     6,
     "the amount is missing"},
    {"an empty amount", "!Type:Bank\nD31/01/2025\nT\n^\n", {}, 3, "the amount is missing"},
    {"no date", "!Type:Bank\nT-5.00\nPInterest\n^\n", {}, 2, "no D line"},
    {"a date that is none",
     "!Type:Bank\nD31/13/2025\nT-5.00\n^\n",
     {},
     2,
     "\"31/13/2025\" is not a date"},
    {"an amount that is none",
     "!Type:Bank\nD31/01/2025\nTfive\n^\n",
     {},
     3,
     "\"five\" is not an amount"},
    {"a missing ^",
     "!Type:Bank\nD31/01/2025\nT-5.00\nD01/02/2025\nT1.00\n^\n",
     {},
     4,
     "a second date in one transaction"},
    {"two accounts",
     "!Account\nNLoan\n^\n!Type:Oth L\nD31/01/2025\nT-5.00\nPInterest\n^\n!Account\nNOffset\n^\n"
     "!Type:Bank\nD01/02/2025\nT10.00\n^\n",
     {},
     12,
     "the file mixes two accounts"},
    {"an investment account", "!Type:Invst\nD31/01/2025\n", {}, 1, "is not a bank or loan account"},
    {"a header not of QIF", "!Hello\n", {}, 1, "is not a QIF header line"},
    {"a transaction before the type",
     "!Option:AutoSwitch\nD31/01/2025\nT-5.00\n^\n",
     {},
     2,
     "before the !Type:Bank"},
    {"no transactions", "!Type:Bank\n", {}, 0, "The file holds no transactions."},
    {"a date read the other way than the file's",
     "!Type:Bank\nD01/13/2025\nT-5.00\nPInterest\n^\nD01/14/2025\nT1.00\n^\nD31/01/"
     "2025\nT1.00\n^\n",
     {},
     9,
     "\"31/01/2025\" is not a date read month first"},
};

// One directory is reused, and each case overwrites case.qif before it is read.
TEST(QifStatement, EachRule) {
    TempDataDir dir;
    for (const QifCase& c : kQif) {
        const StatementRead read = readWritten(dir, QStringLiteral("case.qif"), c.text);
        if (c.lines.isEmpty()) {
            ASSERT_FALSE(read.statement) << c.name;
            // Error lines point at the line that carries the fault. "the amount missing" gives 6,
            // the D line of the transaction lacking T. "an empty amount" gives 3, the bare T line
            // itself.
            EXPECT_EQ(read.error.line, c.errorLine) << c.name;
            EXPECT_TRUE(read.error.reason.contains(QString::fromUtf8(c.reason)))
                << c.name << ": " << read.error.reason.toStdString();
            continue;
        }
        ASSERT_TRUE(read.statement) << c.name << ": " << read.error.message().toStdString();
        EXPECT_EQ(read.statement->format, StatementFormat::Qif);
        // In "newest first" the lines come out oldest first, and each keeps its own @ line number.
        EXPECT_EQ(describeLines(*read.statement), c.lines) << c.name;
    }
}

// 02/01/2025 is a valid date either way round; given MM/dd/yyyy it reads as 1 February, so the
// caller's format decides.
TEST(QifStatement, TheCallersDateFormat) {
    TempDataDir dir;
    const StatementRead read = readWritten(
        dir, QStringLiteral("format.qif"), "!Type:Bank\nD02/01/2025\nT-5.00\nPInterest\n^\n",
        statementOptions(StatementAccount::Loan, QString(), QStringLiteral("MM/dd/yyyy")));
    ASSERT_TRUE(read.statement) << read.error.message().toStdString();
    EXPECT_EQ(describeLines(*read.statement), QStringList({"2025-02-01 5.00 interest @2"}));
}

} // namespace
