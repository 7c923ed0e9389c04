/*
 * Tests the CSV reader on bank exports and on small written texts. Each is read through
 * readStatement with options from statementOptions (account, columns, date format) and compared
 * with the expected lines written by describeLines as date, amount, "=balance" where present,
 * "interest" for an interest charge, and "@" with the source line. In the loan texts the described
 * sign is the reverse of the file's: -5.00 reads as 5.00 and 10.00 as -10.00, and a debit of 5.00
 * stays 5.00. The file also checks column lists and the preview behind the columns step.
 */
#include "StatementFiles.h"
#include "statement/CsvPreview.h"
#include "statement/StatementReader.h"

#include <gtest/gtest.h>

namespace {

// An empty column list leaves the columns to the file's header; newestFirst is what the reader
// should report about the file's order.
struct FileCase {
    const char* file;
    StatementAccount account;
    const char* columns;
    QStringList lines;
    bool newestFirst = false;
};

// Exports as banks write them, each read whole.
const FileCase kFiles[] = {
    {"loan-debit-credit.csv",
     StatementAccount::Loan,
     "",
     {"2025-01-15 -4000.00 =496000.00 @2", "2025-01-31 1691.18 =497691.18 interest @3",
      "2025-02-15 -4000.00 =493691.18 @4", "2025-02-28 1512.77 =495203.95 interest @5",
      "2025-03-03 395.00 =495598.95 @6"}},
    // No header, newest first; "INTEREST OFFSET BENEFIT" is no interest charge.
    {"loan-newest-first.csv",
     StatementAccount::Loan,
     "date,amount,description,balance",
     {"2025-01-15 -4000.00 =496000.00 @5", "2025-01-31 1691.18 =497691.18 interest @4",
      "2025-02-15 0.00 =497691.18 @3", "2025-02-15 -4000.00 =493691.18 @2",
      "2025-02-28 1512.77 =495203.95 interest @1"},
     true},
    // Month first, as only 01/31 reads; brackets and dollar signs; balances owed positive.
    {"loan-us.csv",
     StatementAccount::Loan,
     "",
     {"2025-01-15 -4000.00 =496000.00 @2", "2025-01-31 1691.18 =497691.18 interest @3",
      "2025-02-03 -4000.00 =493691.18 @4"}},
    // Semicolons and decimal commas; an offset account has no interest line.
    {"offset-semicolon.csv",
     StatementAccount::Offset,
     "",
     {"2025-01-02 3250.00 =53250.00 @2", "2025-01-05 -123.45 =53126.55 @3",
      "2025-01-15 -4000.00 =49126.55 @4"}},
    // Tabs, lines about the account before the header, months by name.
    {"loan-tab-preamble.tsv",
     StatementAccount::Loan,
     "",
     {"2025-01-15 -4000.00 =496000.00 @5", "2025-01-31 1691.18 =497691.18 interest @6"}},
    // A UTF-8 mark, CR LF, quoted commas, quotes and a line break in a field.
    {"loan-bom.csv",
     StatementAccount::Loan,
     "",
     {"2025-01-15 -4000.00 @2", "2025-01-31 1691.18 interest @3", "2025-02-15 -4000.00 @5"}},
    {"loan-utf16.csv",
     StatementAccount::Loan,
     "",
     {"2025-01-15 -4000.00 =496000.00 @2", "2025-01-31 1691.18 =497691.18 interest @3"}},
    // The caller's columns do not override a header that is recognised.
    {"loan-us.csv",
     StatementAccount::Loan,
     "skip,skip,skip,date,amount",
     {"2025-01-15 -4000.00 =496000.00 @2", "2025-01-31 1691.18 =497691.18 interest @3",
      "2025-02-03 -4000.00 =493691.18 @4"}},
};

// Every export must read as CSV, and none sets start or ledgerBalance.
TEST(CsvStatement, ReadsBanksExports) {
    for (const FileCase& c : kFiles) {
        const StatementRead read =
            readStatement(statementFixture(QString::fromLatin1(c.file)),
                          statementOptions(c.account, QString::fromLatin1(c.columns)));
        ASSERT_TRUE(read.statement) << c.file << ": " << read.error.message().toStdString();
        EXPECT_EQ(read.statement->format, StatementFormat::Csv);
        EXPECT_EQ(describeLines(*read.statement), c.lines) << c.file;
        // In loan-newest-first.csv the lines come out in date order while their source line
        // numbers count down from 5, and the reader must report the file as newest first.
        EXPECT_EQ(read.statement->newestFirst, c.newestFirst) << c.file;
        EXPECT_FALSE(read.statement->start) << c.file;
        EXPECT_FALSE(read.statement->ledgerBalance) << c.file;
    }
}

// Descriptions keep embedded commas, quotes and line breaks, and UTF-16 text such as an en dash.
TEST(CsvStatement, DescriptionsAsWritten) {
    const StatementRead bom =
        readStatement(statementFixture(QStringLiteral("loan-bom.csv")), statementOptions());
    ASSERT_TRUE(bom.statement);
    EXPECT_EQ(bom.statement->lines[0].description, QStringLiteral("Repayment, \"thank you\""));
    EXPECT_EQ(bom.statement->lines[1].description, QStringLiteral("Interest\ncharged"));
    const StatementRead utf16 =
        readStatement(statementFixture(QStringLiteral("loan-utf16.csv")), statementOptions());
    ASSERT_TRUE(utf16.statement);
    EXPECT_EQ(utf16.statement->lines[0].description, QStringLiteral("Repayment \u2013 merci"));

    // Several description columns are joined; empty ones leave no gap.
    TempDataDir dir;
    // Three description columns: their non-empty cells are joined with one space, so "Interest",
    // "" and "charged" give "Interest charged", and "", "Repayment" and "" give "Repayment".
    const StatementRead joined = readWritten(
        dir, QStringLiteral("joined.csv"),
        "31/01/2025,Interest,,charged,-5.00\n01/02/2025,,Repayment,,9.00\n",
        statementOptions(StatementAccount::Loan,
                         QStringLiteral("date,description,description,description,amount")));
    ASSERT_TRUE(joined.statement) << joined.error.message().toStdString();
    EXPECT_EQ(joined.statement->lines[0].description, QStringLiteral("Interest charged"));
    EXPECT_EQ(joined.statement->lines[1].description, QStringLiteral("Repayment"));
}

// A case with no expected lines must be refused at errorLine with a reason that contains reason.
struct TextCase {
    const char* name;
    QByteArray text;
    const char* columns;
    const char* dateFormat;
    QStringList lines; // empty when refused
    int errorLine = 0;
    const char* reason = "";
};

// Small files, each showing one rule.
const TextCase kTexts[] = {
    {"header names of other banks",
     "Posted Date,Transaction Details,Withdrawals,Deposits,Balance (AUD)\n"
     "31/01/2025,Interest,5.00,,105.00\n01/02/2025,Repayment,,10.00,95.00\n",
     "",
     "",
     {"2025-01-31 5.00 =105.00 interest @2", "2025-02-01 -10.00 =95.00 @3"}},
    {"a debit written negative is still a debit",
     "Date,Description,Debit,Credit\n31/01/2025,Interest,-5.00,\n01/02/2025,Pay,,10.00\n",
     "",
     "",
     {"2025-01-31 5.00 interest @2", "2025-02-01 -10.00 @3"}},
    {"an unknown header with the caller's columns",
     "Datum,Omschrijving,Bedrag\n31-01-2025,Interest,\"-5,00\"\n01-02-2025,Aflossing,\"10,00\"\n",
     "date,description,amount",
     "",
     {"2025-01-31 5.00 interest @2", "2025-02-01 -10.00 @3"}},
    {"the caller's date format",
     "02/01/2025,Interest,-5.00\n03/01/2025,Pay,10.00\n",
     "date,description,amount",
     "MM/dd/yyyy",
     {"2025-02-01 5.00 interest @1", "2025-03-01 -10.00 @2"}},
    {"day first when both orders read",
     "02/01/2025,Interest,-5.00\n03/01/2025,Pay,10.00\n",
     "date,description,amount",
     "",
     {"2025-01-02 5.00 interest @1", "2025-01-03 -10.00 @2"}},
    {"blank lines are no transactions",
     "\nDate,Description,Amount\n\n31/01/2025,Interest,-5.00\n , , \n01/02/2025,Pay,10.00\n\n",
     "",
     "",
     {"2025-01-31 5.00 interest @4", "2025-02-01 -10.00 @6"}},
    {"a trailing delimiter and blanks around fields",
     "Date, Description , Amount,\n 31/01/2025 , Interest , -5.00 ,\n",
     "",
     "",
     {"2025-01-31 5.00 interest @2"}},
    {"the same day throughout keeps the file's order",
     "Date,Description,Amount\n31/01/2025,Pay,10.00\n31/01/2025,Interest,-5.00\n",
     "",
     "",
     {"2025-01-31 -10.00 @2", "2025-01-31 5.00 interest @3"}},
    {"lines about the account, with a date, before the header",
     "Statement from,01/01/2025\nDate,Description,Amount\n31/01/2025,Interest,-5.00\n",
     "",
     "",
     {"2025-01-31 5.00 interest @3"}},
    {"no header and no columns",
     "31/01/2025,Interest,-5.00\n",
     "",
     "",
     {},
     1,
     "no header line that names its columns"},
    {"lines about the account and then no header",
     "Account,123\nFrom,To\n31/01/2025,Interest,-5.00\n",
     "",
     "",
     {},
     3,
     "no header line that names its columns"},
    {"a header without an amount column",
     "Date,Description\n31/01/2025,Interest\n",
     "",
     "",
     {},
     2,
     "no header line"},
    {"the date missing",
     "Date,Description,Amount\n31/01/2025,Interest,-5.00\n,Pay,10.00\n",
     "",
     "",
     {},
     3,
     "the date is missing"},
    {"no date",
     "Date,Description,Amount\n31/01/2025,Interest,-5.00\nPending,Pay,10.00\n",
     "",
     "",
     {},
     3,
     "\"Pending\" is not a date"},
    {"the amount missing",
     "Date,Description,Amount\n31/01/2025,Interest,-5.00\n01/02/2025,Pay,\n",
     "",
     "",
     {},
     3,
     "the amount is missing"},
    {"debit and credit both missing",
     "Date,Description,Debit,Credit\n31/01/2025,Interest,5.00,\n01/02/2025,Pay,,\n",
     "",
     "",
     {},
     3,
     "the amount is missing"},
    {"fewer fields than the columns",
     "Date,Description,Amount\n31/01/2025,Interest\n",
     "",
     "",
     {},
     2,
     "the amount is missing"},
    {"no amount",
     "Date,Description,Amount\n31/01/2025,Interest,five dollars\n",
     "",
     "",
     {},
     2,
     "\"five dollars\" is not an amount"},
    {"no balance",
     "Date,Description,Amount,Balance\n31/01/2025,Interest,-5.00,n/a\n",
     "",
     "",
     {},
     2,
     "\"n/a\" is not a balance"},
    {"an amount that reads only with the other mark",
     "Date,Description,Amount\n31/01/2025,Interest,-5.00\n01/02/2025,Pay,\"10,00\"\n"
     "02/02/2025,Pay,1.50\n",
     "",
     "",
     {},
     3,
     "\"10,00\" is not an amount written as the file's other amounts are"},
    {"a date that reads neither way the file reads",
     "Date,Description,Amount\n01/13/2025,Interest,-5.00\n01/14/2025,Pay,10.00\n"
     "31/01/2025,Pay,1.00\n",
     "",
     "",
     {},
     4,
     "\"31/01/2025\" is not a date read month first"},
    {"a date the caller's format does not read",
     "31/01/2025,Interest,-5.00\n",
     "date,description,amount",
     "MM/dd/yyyy",
     {},
     1,
     "\"31/01/2025\" is not a date"},
    {"an unclosed quote",
     "Date,Description,Amount\n31/01/2025,\"Interest,-5.00\n01/02/2025,x,1\n",
     "",
     "",
     {},
     2,
     "a quoted field starts here and is not closed"},
    {"two accounts in one file",
     "Date,Account Number,Description,Amount\n31/01/2025,111,Interest,-5.00\n"
     "01/02/2025,111,Pay,10.00\n02/02/2025,222,Interest,-1.00\n",
     "",
     "",
     {},
     4,
     "the file mixes two accounts"},
    {"only a header",
     "Date,Description,Amount\n",
     "",
     "",
     {},
     0,
     "The file holds no transactions."},
};

TEST(CsvStatement, EachRule) {
    TempDataDir dir;
    for (const TextCase& c : kTexts) {
        const StatementRead read =
            readWritten(dir, QStringLiteral("case.csv"), c.text,
                        statementOptions(StatementAccount::Loan, QString::fromLatin1(c.columns),
                                         QString::fromLatin1(c.dateFormat)));
        if (c.lines.isEmpty()) {
            ASSERT_FALSE(read.statement) << c.name;
            EXPECT_EQ(read.error.line, c.errorLine) << c.name;
            EXPECT_TRUE(read.error.reason.contains(QString::fromUtf8(c.reason)))
                << c.name << ": " << read.error.reason.toStdString();
            continue;
        }
        ASSERT_TRUE(read.statement) << c.name << ": " << read.error.message().toStdString();
        EXPECT_EQ(describeLines(*read.statement), c.lines) << c.name;
    }
}

// Names are trimmed and read in any case, and columnListText writes them back in lower case.
// Layout indices count from 0, so date is 0, amount 2 and balance 4.
TEST(CsvStatement, ColumnLists) {
    const CsvLayout::Made made =
        parseColumnList(QStringLiteral(" Date, description,AMOUNT,skip,balance"));
    ASSERT_TRUE(made.layout) << made.error.toStdString();
    EXPECT_EQ(made.layout->date, 0);
    EXPECT_EQ(made.layout->amount, 2);
    EXPECT_EQ(made.layout->balance, 4);
    EXPECT_EQ(columnListText(made.layout->columns),
              QStringLiteral("date,description,amount,skip,balance"));
    // A debit and a credit column may stand in for an amount column.
    EXPECT_TRUE(parseColumnList(QStringLiteral("date,debit,credit")).layout);
    const struct {
        const char* list;
        const char* reason;
    } bad[] = {
        {"date,descripton,amount", "\"descripton\" is not a column"},
        {"description,amount", "no date column"},
        {"date,description", "neither an amount column nor a debit and a credit column"},
        {"date,debit", "neither an amount column"},
        {"date,amount,amount", "more than once"},
        {"date,amount,debit,credit", "give one or the other"},
        {"", "\"\" is not a column"},
    };
    // Refused lists: an unknown name, no date, neither an amount nor a debit and credit pair, a
    // debit alone, a duplicate, an amount together with debit and credit, and an empty list.
    for (const auto& c : bad) {
        const CsvLayout::Made refused = parseColumnList(QString::fromLatin1(c.list));
        EXPECT_FALSE(refused.layout) << c.list;
        EXPECT_TRUE(refused.error.contains(QString::fromLatin1(c.reason)))
            << c.list << ": " << refused.error.toStdString();
    }
}

TEST(CsvStatement, PreviewForTheColumnsStep) {
    const StatementBytes bytes =
        readStatementBytes(statementFixture(QStringLiteral("loan-tab-preamble.tsv")));
    ASSERT_TRUE(bytes.bytes) << bytes.error.message().toStdString();
    const CsvPreview preview = previewCsv(*bytes.bytes, 4);
    EXPECT_EQ(preview.delimiter, QLatin1Char('\t'));
    ASSERT_EQ(preview.rows.size(), 4U);
    EXPECT_EQ(preview.lines, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(preview.rows[3], QStringList({"15 Jan 2025", "REPAYMENT", "4000.00", "-496000.00"}));
    ASSERT_TRUE(preview.headerRow);
    EXPECT_EQ(*preview.headerRow, 2);
    // The balance is the fourth column, which holds "-496000.00" in rows[3].
    EXPECT_EQ(preview.header->balance, 3);

    // The quoted comma stays inside one field and the quotes are removed; with no header line,
    // header is empty.
    const CsvPreview headerless = previewCsv("31/01/2025,\"Interest, charged\",-5.00\n", 10);
    ASSERT_EQ(headerless.rows.size(), 1U);
    EXPECT_EQ(headerless.rows[0], QStringList({"31/01/2025", "Interest, charged", "-5.00"}));
    EXPECT_FALSE(headerless.header);
}

} // namespace
