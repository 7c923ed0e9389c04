#include "StatementFiles.h"

#include <gtest/gtest.h>

namespace {

// An empty `lines` list means the read must be refused; then `errorLine` and a substring of the
// reason are checked. `errorLine` stays 0 when the refusal names no line, as with a missing
// interest line.
struct DirectionCase {
    const char* name;
    StatementAccount account;
    QByteArray text;   // after the header "Date,Description,Amount,Balance"
    QStringList lines; // empty when refused
    int errorLine = 0;
    const char* reason = "";
};

// How amounts and balances are turned: interest increases what is owed; each
// balance is the one before it plus its line.
const DirectionCase kCases[] = {
    {"interest taken from the account: all lines turn",
     StatementAccount::Loan,
     "31/01/2025,Interest,-5.00,-105.00\n01/02/2025,Pay,10.00,-95.00\n",
     {"2025-01-31 5.00 =105.00 interest @2", "2025-02-01 -10.00 =95.00 @3"}},
    {"interest written as owed: nothing turns",
     StatementAccount::Loan,
     "31/01/2025,Interest,5.00,105.00\n01/02/2025,Pay,-10.00,95.00\n",
     {"2025-01-31 5.00 =105.00 interest @2", "2025-02-01 -10.00 =95.00 @3"}},
    {"amounts as owed, balances as the bank's debt: only the balances turn",
     StatementAccount::Loan,
     "31/01/2025,Interest,5.00,-105.00\n01/02/2025,Pay,-10.00,-95.00\n",
     {"2025-01-31 5.00 =105.00 interest @2", "2025-02-01 -10.00 =95.00 @3"}},
    {"balances on some lines only",
     StatementAccount::Loan,
     "31/01/2025,Interest,-5.00,\n01/02/2025,Pay,10.00,-95.00\n02/02/2025,Fee,-1.00,\n"
     "03/02/2025,Pay,2.00,-94.00\n",
     {"2025-01-31 5.00 interest @2", "2025-02-01 -10.00 =95.00 @3", "2025-02-02 1.00 @4",
      "2025-02-03 -2.00 =94.00 @5"}},
    {"one balance: it turns as the amounts",
     StatementAccount::Loan,
     "31/01/2025,Interest,-5.00,-105.00\n",
     {"2025-01-31 5.00 =105.00 interest @2"}},
    {"most pairs decide; a balance that disagrees stays for the check to find",
     StatementAccount::Loan,
     "31/01/2025,Interest,-5.00,-105.00\n01/02/2025,Pay,10.00,-95.00\n"
     "02/02/2025,Pay,10.00,-86.00\n03/02/2025,Pay,10.00,-76.00\n",
     {"2025-01-31 5.00 =105.00 interest @2", "2025-02-01 -10.00 =95.00 @3",
      "2025-02-02 -10.00 =86.00 @4", "2025-02-03 -10.00 =76.00 @5"}},
    {"an interest line of nothing points no way",
     StatementAccount::Loan,
     "31/01/2025,Interest,0.00,100.00\n31/01/2025,Interest,-5.00,95.00\n",
     {"2025-01-31 0.00 =-100.00 interest @2", "2025-01-31 5.00 =-95.00 interest @3"}},
    {"an offset account reads as written and needs no interest",
     StatementAccount::Offset,
     "01/02/2025,Salary,100.00,1100.00\n02/02/2025,Rent,-50.00,1050.00\n",
     {"2025-02-01 100.00 =1100.00 @2", "2025-02-02 -50.00 =1050.00 @3"}},
    {"an offset account's interest may point any way",
     StatementAccount::Offset,
     "01/02/2025,Interest,1.00,\n02/02/2025,Interest,-1.00,\n",
     {"2025-02-01 1.00 interest @2", "2025-02-02 -1.00 interest @3"}},
    {"interest offset and interest refund are no charges",
     StatementAccount::Loan,
     "31/01/2025,Interest charged,-5.00,\n01/02/2025,INTEREST OFFSET BENEFIT,2.00,\n"
     "02/02/2025,Interest-refund,3.00,\n",
     {"2025-01-31 5.00 interest @2", "2025-02-01 -2.00 @3", "2025-02-02 -3.00 @4"}},
    {"interest lines pointing both ways",
     StatementAccount::Loan,
     "31/01/2025,Interest,-5.00,\n01/02/2025,Pay,10.00,\n28/02/2025,Interest adjustment,2.00,\n",
     {},
     4,
     "interest lines point both ways: line 2 has -5.00 and line 4 has 2.00"},
    {"no interest line",
     StatementAccount::Loan,
     "01/02/2025,Pay,10.00,\n",
     {},
     0,
     "The loan statement has no interest line: no description matches the interest pattern"},
    {"dates in no order",
     StatementAccount::Loan,
     "01/01/2025,Interest,-5.00,\n05/01/2025,Pay,10.00,\n03/01/2025,Pay,1.00,\n",
     {},
     4,
     "its date 2025-01-03 comes before the date of the line before it (2025-01-05), but the "
     "lines before run oldest first"},
    {"newest first, then a date going up",
     StatementAccount::Loan,
     "05/01/2025,Interest,-5.00,\n05/01/2025,Pay,10.00,\n03/01/2025,Pay,1.00,\n"
     "04/01/2025,Pay,1.00,\n",
     {},
     5,
     "run newest first"},
};

// Turning keeps each balance equal to the one before plus its line. In the first case, -5.00 and
// -105.00 become 5.00 and 105.00, the payment 10.00 becomes -10.00, and 105.00 - 10.00 gives the
// turned 95.00. In the zero-interest case, the balances are turned to chain with the turned -5.00:
// -100.00 + 5.00 = -95.00. In the "most pairs" case, 95.00 - 10.00 = 85.00, not 86.00, and that
// balance is left for the later check to find.
TEST(StatementDirection, EachRule) {
    TempDataDir dir;
    for (const DirectionCase& c : kCases) {
        const StatementRead read =
            readWritten(dir, QStringLiteral("case.csv"),
                        "Date,Description,Amount,Balance\n" + c.text, statementOptions(c.account));
        // A refused read must carry no statement; `continue` skips the line comparison, which only
        // applies to accepted reads.
        if (c.lines.isEmpty()) {
            ASSERT_FALSE(read.statement) << c.name;
            EXPECT_EQ(read.error.line, c.errorLine) << c.name;
            EXPECT_TRUE(read.error.reason.contains(QString::fromUtf8(c.reason)))
                << c.name << ": " << read.error.message().toStdString();
            continue;
        }
        // The error message is streamed so that an unexpected refusal shows its reason.
        ASSERT_TRUE(read.statement) << c.name << ": " << read.error.message().toStdString();
        EXPECT_EQ(describeLines(*read.statement), c.lines) << c.name;
    }
}

// "^loan int" matches "LOAN INT CHARGE", so the match ignores case. The caret keeps "Principal and
// interest repayment" from counting as interest.
TEST(StatementDirection, TheUsersInterestPattern) {
    TempDataDir dir;
    StatementOptions options = statementOptions();
    InterestPattern::Made made = InterestPattern::make(QStringLiteral("^loan int"));
    ASSERT_TRUE(made.pattern) << made.error.toStdString();
    options.interest = *made.pattern;
    const StatementRead read =
        readWritten(dir, QStringLiteral("pattern.csv"),
                    "Date,Description,Amount\n31/01/2025,LOAN INT CHARGE,-5.00\n"
                    "01/02/2025,Principal and interest repayment,10.00\n",
                    options);
    ASSERT_TRUE(read.statement) << read.error.message().toStdString();
    EXPECT_EQ(describeLines(*read.statement),
              QStringList({"2025-01-31 5.00 interest @2", "2025-02-01 -10.00 @3"}));

    // By default the repayment's wording makes it an interest line, pointing
    // the other way: the message says what to change.
    const StatementRead byDefault =
        readWritten(dir, QStringLiteral("default.csv"),
                    "Date,Description,Amount\n31/01/2025,Interest charged,-5.00\n"
                    "01/02/2025,Principal and interest repayment,10.00\n");
    ASSERT_FALSE(byDefault.statement);
    EXPECT_TRUE(byDefault.error.reason.contains(QStringLiteral("Change the interest pattern")));

    // An unbalanced parenthesis is no valid regular expression, so `make` returns no pattern and
    // an error that quotes the text.
    const InterestPattern::Made bad = InterestPattern::make(QStringLiteral("interest("));
    EXPECT_FALSE(bad.pattern);
    EXPECT_TRUE(bad.error.startsWith(QStringLiteral("The interest pattern \"interest(\" is no "
                                                    "regular expression:")))
        << bad.error.toStdString();
    // Empty text falls back to the default pattern.
    EXPECT_EQ(InterestPattern::make(QString()).pattern->text(), InterestPattern::defaultText());
}

} // namespace
