/*
 * Reads OFX version 1 (SGML) and version 2 (XML) statements and checks the read lines, the ledger
 * balance and date, the newest-first flag, and each refusal's line and reason. `sgml` builds a
 * complete version 1 file around given transactions, so each case changes one thing. Interest is
 * found by transaction type INT when any line has it, and otherwise by name. Refusals cover
 * file-level problems, such as mixed accounts, library errors, the bank's own error status, UTF-16
 * and investment statements, and field-level ones, such as amounts, dates and NUL characters.
 */
#include "StatementFiles.h"
#include "statement/OfxStatement.h"
#include "statement/StatementReader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// An OFX 1 file around the transactions of one account; a transaction here
// is "TYPE|DTPOSTED|TRNAMT|NAME", one a line, the first on line 16.
QByteArray sgml(const QByteArrayList& transactions, const QByteArray& account = "12345678",
                const QByteArray& status = "<CODE>0<SEVERITY>INFO") {
    QByteArray out = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
                     "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
                     "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
                     "<DTSERVER>20250201<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n"
                     "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS>" +
                     status +
                     "</STATUS>\n"
                     "<STMTRS><CURDEF>AUD<BANKACCTFROM><BANKID>062000<ACCTID>" +
                     account +
                     "<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
                     "<BANKTRANLIST><DTSTART>20250101<DTEND>20250201\n";
    int id = 0;
    // Each transaction must split into four '|' fields. Ids are numbered from 1 so that every
    // transaction's id differs.
    for (const QByteArray& t : transactions) {
        const QByteArrayList f = t.split('|');
        out += "<STMTTRN><TRNTYPE>" + f[0] + "<DTPOSTED>" + f[1] + "<TRNAMT>" + f[2] + "<FITID>" +
               QByteArray::number(++id) + "<NAME>" + f[3] + "</STMTTRN>\n";
    }
    out += "</BANKTRANLIST><LEDGERBAL><BALAMT>-100.00<DTASOF>20250201</LEDGERBAL>\n"
           "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    return out;
}

TEST(OfxStatement, ReadsVersionOneWithTheDaysWritten) {
    const StatementRead read =
        readStatement(statementFixture(QStringLiteral("loan.ofx")), statementOptions());
    ASSERT_TRUE(read.statement) << read.error.message().toStdString();
    const Statement& s = *read.statement;
    EXPECT_EQ(s.format, StatementFormat::Ofx);
    // 23:00 in New York is already 1 February in UTC, and 01:00 in Sydney still
    // 31 January: each line keeps the day it writes. The fee has a decimal comma.
    EXPECT_EQ(describeLines(s),
              QStringList({"2025-01-15 -4000.00 @16", "2025-01-31 1691.18 interest @23",
                           "2025-02-01 395.00 @31"}));
    EXPECT_EQ(s.lines[1].description, QStringLiteral("INTEREST January"));
    EXPECT_EQ(s.start, QDate(2025, 1, 1));
    // The balance is in cents: 49808618 is 498,086.18.
    EXPECT_EQ(s.ledgerBalance, 49808618); // owed, turned as the lines
    EXPECT_EQ(s.ledgerDate, QDate(2025, 2, 1));
    EXPECT_FALSE(s.newestFirst);
}

// Lines come out oldest first but keep their file lines (@9 before @8). `newestFirst` records the
// file's own order.
TEST(OfxStatement, ReadsVersionTwoNewestFirst) {
    const StatementRead read =
        readStatement(statementFixture(QStringLiteral("loan-xml.ofx")), statementOptions());
    ASSERT_TRUE(read.statement) << read.error.message().toStdString();
    EXPECT_EQ(describeLines(*read.statement),
              QStringList({"2025-01-15 -4000.00 @9", "2025-01-31 1691.18 interest @8"}));
    EXPECT_TRUE(read.statement->newestFirst);
    EXPECT_EQ(read.statement->lines[1].description, QStringLiteral("Interest & charges"));
    EXPECT_EQ(read.statement->ledgerBalance, 49769118);
}

// No line has type INT, so "INTEREST CHARGED" counts as interest by its name, and its -5.00 is
// turned to 5.00.
TEST(OfxStatement, InterestByNameWhenNoLineIsOfTypeInt) {
    TempDataDir dir;
    const StatementRead read =
        readWritten(dir, QStringLiteral("names.ofx"),
                    sgml({"DEBIT|20250131|-5.00|INTEREST CHARGED", "CREDIT|20250201|10.00|PAY"}));
    ASSERT_TRUE(read.statement) << read.error.message().toStdString();
    EXPECT_EQ(describeLines(*read.statement),
              QStringList({"2025-01-31 5.00 interest @16", "2025-02-01 -10.00 @17"}));

    // With a line of type INT, names say nothing.
    const StatementRead typed = readWritten(
        dir, QStringLiteral("typed.ofx"),
        sgml({"DEBIT|20250130|-1.00|INTEREST ADJUSTMENT", "INT|20250131|-5.00|CHARGE"}));
    ASSERT_TRUE(typed.statement) << typed.error.message().toStdString();
    EXPECT_EQ(describeLines(*typed.statement),
              QStringList({"2025-01-30 1.00 @16", "2025-01-31 5.00 interest @17"}));

    // An offset account turns nothing: the ledger balance of -100.00 reads as -10000 cents.
    const StatementRead offset =
        readWritten(dir, QStringLiteral("offset.ofx"), sgml({"CREDIT|20250201|10.00|PAY"}),
                    statementOptions(StatementAccount::Offset));
    ASSERT_TRUE(offset.statement) << offset.error.message().toStdString();
    EXPECT_EQ(describeLines(*offset.statement), QStringList({"2025-02-01 10.00 @16"}));
    EXPECT_EQ(offset.statement->ledgerBalance, -10000);
}

// `line` is 0 when the refusal names no line of the file.
struct OfxCase {
    const char* name;
    QByteArray text;
    int line;
    const char* reason;
};

TEST(OfxStatement, Refusals) {
    QByteArray twoAccounts = sgml({"INT|20250131|-5.00|INTEREST"});
    twoAccounts.replace("</STMTTRNRS>", "</STMTTRNRS>\n<STMTTRNRS><TRNUID>2<STATUS><CODE>0"
                                        "<SEVERITY>INFO</STATUS>\n<STMTRS><CURDEF>AUD"
                                        "<BANKACCTFROM><BANKID>062000<ACCTID>99999999<ACCTTYPE>"
                                        "CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20250101"
                                        "<DTEND>20250201\n<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>"
                                        "20250201<TRNAMT>1.00<FITID>9<NAME>PAY</STMTTRN>\n"
                                        "</BANKTRANLIST><LEDGERBAL><BALAMT>1.00<DTASOF>20250201"
                                        "</LEDGERBAL></STMTRS></STMTTRNRS>");
    QByteArray misspelt = sgml({"INT|20250131|-5.00|INTEREST"});
    misspelt.replace("<STMTRS>", "<STMTRSX>");
    QByteArray xmlMisspelt;
    {
        QFile f(statementFixture(QStringLiteral("loan-xml.ofx")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        xmlMisspelt = f.readAll().replace("<TRNAMT>4000.00</TRNAMT>", "<TRNAMT>4000.00</TRNAMNT>");
    }
    // A byte-order mark followed by each byte and a zero byte is the ASCII text as UTF-16
    // little-endian. It is refused before any line is read.
    QByteArray utf16("\xFF\xFE", 2);
    for (const char c : sgml({"INT|20250131|-5.00|INTEREST"})) {
        utf16 += c;
        utf16 += '\0';
    }
    QByteArray investment = sgml({"INT|20250131|-5.00|INTEREST"});
    investment.replace("<STMTRS>", "<INVSTMTRS>");
    const OfxCase cases[] = {
        {"two accounts", twoAccounts, 22, "the file mixes two accounts"},
        {"the library refuses", misspelt, 14,
         "the OFX library cannot read the file: element \"STMTRSX\" undefined"},
        {"the library refuses XML", xmlMisspelt, 9, "the OFX library cannot read the file"},
        {"grouped amount", sgml({"INT|20250131|-1,691.18|INTEREST"}), 16,
         "\"-1,691.18\" is not an OFX amount"},
        {"grouped amount read otherwise", sgml({"INT|20250131|-1.691.18|INTEREST"}), 16,
         "\"-1.691.18\" is not an OFX amount"},
        {"a third decimal", sgml({"INT|20250131|-1691.185|INTEREST"}), 16,
         "\"-1691.185\" is not an OFX amount"},
        {"no date posted", sgml({"INT||-5.00|INTEREST"}), 16,
         "the date posted (DTPOSTED) is missing"},
        {"not a date", sgml({"INT|2025-01-31|-5.00|INTEREST"}), 16, "is not an OFX date"},
        {"no transactions", sgml({}), 0, "The file holds no transactions."},
        {"no interest", sgml({"CREDIT|20250131|5.00|PAY"}), 0,
         "no transaction is of type INT, and no name or memo matches the interest pattern"},
        {"the bank's error",
         sgml({"INT|20250131|-5.00|INTEREST"}, "12345678", "<CODE>2000<SEVERITY>ERROR"), 0,
         "The statement reports an error"},
        {"UTF-16", utf16, 0, "UTF-16"},
        {"an investment statement", investment, 14, "an investment statement"},
        {"a NUL character", sgml({QByteArray("INT|20250131|-5.00|INT\0EREST", 29)}), 16,
         "NUL character"},
    };
    TempDataDir dir;
    // Every case overwrites the same file in one directory.
    for (const OfxCase& c : cases) {
        const StatementRead read = readWritten(dir, QStringLiteral("case.ofx"), c.text);
        ASSERT_FALSE(read.statement) << c.name;
        EXPECT_EQ(read.error.line, c.line) << c.name << ": " << read.error.message().toStdString();
        EXPECT_TRUE(read.error.reason.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << read.error.message().toStdString();
    }
}

} // namespace
