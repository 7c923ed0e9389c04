/*
 * Runs the command-line afford command as a separate process against a budget file in a temporary
 * data directory, and checks the JSON it prints. Each test writes the budget first, then calls
 * run, which adds a fixed loan of 100,000 at 6 percent over ten years, paid monthly, in en_AU,
 * before any extra arguments. Results of the sums exit 0 with a status field, even for budgets or
 * loans that cannot be worked out. Unusable arguments or a missing budget exit 2 with a message on
 * standard error.
 */
#include "support/TempDataDir.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct AffordRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Output that is not a JSON object parses to an empty object, so a failed run shows up as
    // missing or null fields rather than a crash.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// 52,000 a year of wages against 39,000 of rent.
const QByteArray kSurplusBudget = "H,,,Weekly,1000,0,,,\r\n"
                                  "R,Expense,Rent,Weekly,Home,750\r\n";

class AffordCommandTest : public testing::Test {
protected:
    // Rate, period and payment can be overridden per test. With the default payment, the first
    // test expects the payment worked out as 1,110.205.
    AffordRun run(const QStringList& extra, const char* rate = "6", const char* period = "10",
                  const char* payment = "") const {
        QStringList args = {QStringLiteral("afford"),
                            QStringLiteral("--dir"),
                            dir.path(),
                            QStringLiteral("--amount"),
                            QStringLiteral("100000"),
                            QStringLiteral("--rate"),
                            QString::fromLatin1(rate),
                            QStringLiteral("--period"),
                            QString::fromLatin1(period),
                            QStringLiteral("--unit"),
                            QStringLiteral("years"),
                            QStringLiteral("--frequency"),
                            QStringLiteral("monthly"),
                            QStringLiteral("--payment"),
                            QString::fromLatin1(payment),
                            QStringLiteral("--first-date"),
                            QStringLiteral("2024-01-15"),
                            QStringLiteral("--locale"),
                            QStringLiteral("en_AU")};
        QProcess process;
        process.start(QStringLiteral(DAWNPATH_CLI), args + extra);
        // The wait is an expectation rather than an assertion, so a process that hangs past 60
        // seconds is reported and its partial output is still returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    void writeBudget(const QByteArray& text) const {
        dir.write(QStringLiteral("FCDPbudget.dpd"), text);
    }

    TempDataDir dir;
};

// Compares stored figures in single precision, so a double that differs from the expected decimal
// only in its last bits still matches.
float single(const QJsonValue& value) {
    return static_cast<float>(value.toDouble());
}

TEST_F(AffordCommandTest, PrintsTheFiguresOfTheBudgetAndLoan) {
    writeBudget(kSurplusBudget);
    const AffordRun r = run({});
    ASSERT_EQ(r.exitCode, 0) << r.err.data();
    const QJsonObject o = r.json();
    EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    EXPECT_TRUE(o[QStringLiteral("message")].isNull());
    // The yearly surplus of 13,000 (52,000 less 39,000) is counted in ten-thousandths, and 13,000
    // over 12 payments gives 1,083.3334 per payment.
    EXPECT_EQ(o[QStringLiteral("surplusPerYear")].toInteger(), 130000000);
    EXPECT_EQ(o[QStringLiteral("paymentsPerYear")].toInteger(), 12);
    EXPECT_EQ(single(o[QStringLiteral("surplusPerPayment")]), 1083.3334f);
    // The capacity and the spare amount are the figures as the window shows
    // them: 1,083.33 less the payment of 1,110.20 as shown.
    EXPECT_EQ(single(o[QStringLiteral("capacityPerPayment")]), 1083.33f);
    EXPECT_EQ(single(o[QStringLiteral("loanPayment")]), 1110.205f);
    EXPECT_FALSE(o[QStringLiteral("fits")].toBool());
    EXPECT_EQ(o[QStringLiteral("spare")].toDouble(), -26.87);
    const QJsonObject power = o[QStringLiteral("borrowingPower")].toObject();
    // The buffered figure is the borrowing power at the rate plus the default buffer of three
    // points, so it is lower than the figure at the rate.
    EXPECT_EQ(single(power[QStringLiteral("atRate")]), 97579.273f);
    EXPECT_EQ(single(power[QStringLiteral("atBufferedRate")]), 85519.898f);
    EXPECT_EQ(single(power[QStringLiteral("bufferPoints")]), 3.0f);
    EXPECT_EQ(single(o[QStringLiteral("highestRate")]), 5.46f);
    // The surplus carries the loan only up to 5.46 percent, 0.54 points below the current 6, so
    // the rise prints as negative.
    EXPECT_EQ(single(o[QStringLiteral("rateRise")]), -0.54f);
    // Stored figures print as their shortest decimal, as `loan` prints them.
    EXPECT_TRUE(r.out.contains("\"highestRate\":5.46,")) << r.out.data();
    EXPECT_TRUE(r.out.contains("\"capacityPerPayment\":1083.33,")) << r.out.data();
    EXPECT_TRUE(r.out.contains("\"spare\":-26.87,")) << r.out.data();
}

TEST_F(AffordCommandTest, TheBudgetMayHoldTheLoanAndTheBufferMayBeChosen) {
    writeBudget(kSurplusBudget);
    const AffordRun r =
        run({QStringLiteral("--includes-loan"), QStringLiteral("--buffer"), QStringLiteral("0")});
    ASSERT_EQ(r.exitCode, 0) << r.err.data();
    const QJsonObject o = r.json();
    // 1,083.33 + 1,110.20 as shown.
    EXPECT_EQ(single(o[QStringLiteral("capacityPerPayment")]), 2193.53f);
    EXPECT_TRUE(o[QStringLiteral("fits")].toBool());
    // With the loan already in the budget, its payment is added back to capacity, leaving the
    // whole 1,083.33 spare. A zero buffer makes both borrowing powers equal.
    EXPECT_EQ(o[QStringLiteral("spare")].toDouble(), 1083.33);
    const QJsonObject power = o[QStringLiteral("borrowingPower")].toObject();
    EXPECT_EQ(single(power[QStringLiteral("atRate")]), 197578.83f);
    EXPECT_EQ(single(power[QStringLiteral("atBufferedRate")]), 197578.83f);
    EXPECT_EQ(power[QStringLiteral("bufferPoints")].toDouble(), 0.0);
}

TEST_F(AffordCommandTest, ABudgetWithoutIncomeBorrowsNothingAndSaysWhy) {
    writeBudget("H,,,,,0,,,\r\nR,Expense,Rent,Weekly,Home,750\r\n");
    const AffordRun r = run({});
    ASSERT_EQ(r.exitCode, 0) << r.err.data();
    const QJsonObject o = r.json();
    EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    EXPECT_EQ(o[QStringLiteral("message")].toString(),
              QStringLiteral("The budget does not carry this loan at any rate"));
    // Rent alone makes the surplus -39,000 a year in ten-thousandths, so no loan fits and the rate
    // fields are null.
    EXPECT_EQ(o[QStringLiteral("surplusPerYear")].toInteger(), -390000000);
    const QJsonObject power = o[QStringLiteral("borrowingPower")].toObject();
    EXPECT_EQ(power[QStringLiteral("atRate")].toDouble(), 0.0);
    EXPECT_EQ(power[QStringLiteral("atBufferedRate")].toDouble(), 0.0);
    EXPECT_TRUE(o[QStringLiteral("highestRate")].isNull());
    EXPECT_TRUE(o[QStringLiteral("rateRise")].isNull());
}

TEST_F(AffordCommandTest, ABudgetOrLoanThatCannotBeWorkedOutGivesItsMessageAndNoFigures) {
    // The budget case has an Expense amount that is not a number; the loan case has an empty
    // period.
    const struct {
        const char* name;
        QByteArray budget;
        const char* period;
        const char* payment;
        QString status;
        QString message;
    } cases[] = {
        {"budget", "H,,,Weekly,1000,0,,,\r\nR,Expense,Rent,Weekly,Home,lots\r\n", "10", "",
         "budget-invalid", "One or more Expense entries have invalid amounts"},
        {"loan", kSurplusBudget, "", "400", "loan-invalid",
         "One or more values entered are invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBudget(c.budget);
        // Both cases still exit 0; only the status and message tell them apart, and every figure
        // stays null.
        const AffordRun r = run({}, "6", c.period, c.payment);
        ASSERT_EQ(r.exitCode, 0) << r.err.data();
        const QJsonObject o = r.json();
        EXPECT_EQ(o[QStringLiteral("status")].toString(), c.status);
        EXPECT_EQ(o[QStringLiteral("message")].toString(), c.message);
        EXPECT_TRUE(o[QStringLiteral("capacityPerPayment")].isNull());
        EXPECT_TRUE(o[QStringLiteral("borrowingPower")].isNull());
        EXPECT_TRUE(o[QStringLiteral("fits")].isNull());
    }
}

TEST_F(AffordCommandTest, UnusableArgumentsExitWithTwo) {
    writeBudget(kSurplusBudget);
    // The buffer must parse as a number from 0 to 10, so text, -1 and 10.5 are refused, as are a
    // missing value and an unknown option.
    const struct {
        QStringList extra;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("--buffer"), QStringLiteral("three")},
         "The buffer must be a number from 0 to 10 percentage points"},
        {{QStringLiteral("--buffer"), QStringLiteral("-1")}, "from 0 to 10"},
        {{QStringLiteral("--buffer"), QStringLiteral("10.5")}, "from 0 to 10"},
        {{QStringLiteral("--buffer")}, "Missing value after '--buffer'."},
        {{QStringLiteral("--offset"), QStringLiteral("1")}, "Unknown option 'offset'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const AffordRun r = run(c.extra);
        // Refusals print nothing on standard output and start standard error with the command
        // name.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("afford: ")) << r.err.data();
        EXPECT_TRUE(r.err.contains(c.reason)) << r.err.data();
    }

    // Removing the budget file makes a missing budget another refusal with exit code 2.
    QFile::remove(dir.filePath(QStringLiteral("FCDPbudget.dpd")));
    const AffordRun missing = run({});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("Cannot find file")) << missing.err.data();
}

} // namespace
