/*
 * Checks fileTotals, which works out a budget file's yearly totals and dissection while reading
 * it, without keeping the rows. The check is against the other route: reading the same file into a
 * BudgetSheet and BudgetDetails with readBudgetFile, then running recalculate. Each case is
 * written over the same path, both routes read it, and their error strings must match exactly.
 * Only when both succeed are the status, message, five totals and every dissection entry compared.
 * A second test checks the errors for a path that is missing or is a directory.
 */
#include "budget/FileTotals.h"

#include "budget/BudgetFile.h"
#include "common/RegionalSettings.h"
#include "support/TempDataDir.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Prefixes FE FF, the UTF-16 big-endian byte order mark, to the Latin-1 text encoded as UTF-16
// big-endian, so the reader has to take the encoding from the mark.
QByteArray utf16BigEndian(const char* text) {
    QStringEncoder encoder(QStringEncoder::Utf16BE);
    return "\xFE\xFF" + QByteArray(encoder.encode(QString::fromLatin1(text)));
}

// Whatever the file holds, in whatever order, the totals made without keeping
// the rows are those of the sheet that reading the file fills.
TEST(FileTotals, AreThoseOfTheReadSheet) {
    // The cases vary the order of H and R lines, repeated or unusable H lines, bad numbers, sums
    // too large, a Q line, stray lines and an empty file. No expected totals are written out: the
    // read sheet supplies them.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"sections in the order they are written",
         "H,A,B,Weekly,500,0,P,Monthly,1000\r\n"
         "R,Income,,,,\r\nR,Income,Gift,Annually,Other,100\r\n"
         "R,Expense,Rent,Monthly,Home,1200\r\nR,Expense,Milk,Weekly,Food,19.99\r\n"
         "R,Long Term,Car,5,Vehicle,10000\r\n"
         "R,Savings,Trip,Weekly,food,25\r\n"},
        {"sections out of order, details last",
         "R,Savings,Trip,Weekly,Travel,25\r\nR,Expense,Rent,Monthly,Home,1200\r\n"
         "R,Income,Gift,Annually,Other,100\r\nR,Savings,x,Monthly,HOME,5\r\n"
         "R,Long Term,Car,5,Vehicle,10000\r\nR,Expense,Milk,Weekly,home,19.99\r\n"
         "H,A,B,Fortnightly,500,0,,,\r\n"},
        {"the last of two H lines",
         "H,A,B,Weekly,1,0,,,\r\nR,Expense,Rent,Monthly,Home,1200\r\nH,C,D,Monthly,2,1,,,\r\n"},
        {"an H line that cannot be used",
         "R,Expense,Rent,Monthly,Home,1200\r\nH,A,B,Weekly,1,P,,,\r\n"},
        {"a pay that is no number", "H,A,B,Weekly,lots,0,,,\r\nR,Expense,Rent,Monthly,Home,1\r\n"},
        {"a bad amount written before a bad amount of an earlier section",
         "H,,,,,0,,,\r\nR,Savings,x,Weekly,Travel,abc\r\nR,Expense,Rent,Monthly,Home,12\r\n"
         "R,Expense,Milk,Weekly,Food,1.2.3\r\nR,Expense,After,Weekly,Later,5\r\n"},
        {"a life span of zero before other sections' rows",
         "H,,,,,0,,,\r\nR,Long Term,Car,0,Vehicle,100\r\nR,Income,Gift,Annually,Other,100\r\n"
         "R,Savings,Trip,Weekly,Travel,25\r\n"},
        {"sums too large to hold",
         "H,,,,,0,,,\r\nR,Expense,a,Weekly,Food,1e30\r\nR,Savings,b,Weekly,Travel,1\r\n"},
        {"wages and income together too large",
         "H,A,B,Weekly,1e14,0,,,\r\nR,Income,a,Weekly,Food,1e14\r\n"},
        {"commas kept by the Q line",
         "Q,\x82\xb8\xb6\r\nH,,,,,0,,,\r\nR,Expense,Milk\x82 bread,Weekly,Food\x82 drink,19.99\r\n"
         "R,Savings,x,Weekly,food\x82 DRINK,2\r\n"},
        {"rows without amounts and odd lines",
         "X\r\n\r\nH,,,,,0,,,\r\nR,Expense\r\nR,Expense,,,,\r\nR,expense,a,Weekly,b,1\r\n"
         "R,Expense,a,Weekly,b,  3.5  \r\n"},
        {"no lines at all", ""},
        {"rows but no details", "R,Expense,Rent,Monthly,Home,1200\r\n"},
        {"UTF-16 with its byte order mark",
         utf16BigEndian("H,A,B,Weekly,500,0,,,\r\nR,Expense,Rent,Monthly,Home,1200\r\n"
                        "R,Savings,Trip,Weekly,Travel,25\r\n")},
    };
    // Both routes get the same regional settings, so any difference comes from the reading alone.
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    TempDataDir dir;
    const QString path = dir.filePath(QStringLiteral("FCDPbudget.dpd"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(QStringLiteral("FCDPbudget.dpd"), c.file);
        BudgetSheet sheet;
        BudgetDetails details;
        const QString error = readBudgetFile(path, sheet, details);
        const FileTotals totals = fileTotals(path, regional);
        ASSERT_EQ(totals.error, error);
        // After a failed read there is no sheet to recalculate, so only the matching error is
        // checked.
        if (!error.isEmpty()) {
            continue;
        }
        const RecalcResult expected = recalculate(sheet, details, regional);
        const RecalcResult& r = totals.result;
        EXPECT_EQ(r.status, expected.status);
        EXPECT_EQ(r.message, expected.message);
        EXPECT_EQ(r.totals.wages, expected.totals.wages);
        EXPECT_EQ(r.totals.additionalIncome, expected.totals.additionalIncome);
        EXPECT_EQ(r.totals.regularExpenses, expected.totals.regularExpenses);
        EXPECT_EQ(r.totals.longTerm, expected.totals.longTerm);
        EXPECT_EQ(r.totals.savings, expected.totals.savings);
        ASSERT_EQ(r.dissection.size(), expected.dissection.size());
        // Dissection order matters: entries are compared index by index, and the float totals must
        // be exactly equal, not merely close.
        for (qsizetype i = 0; i < r.dissection.size(); ++i) {
            EXPECT_EQ(r.dissection[i].category, expected.dissection[i].category);
            EXPECT_EQ(r.dissection[i].total, expected.dissection[i].total);
        }
    }
}

TEST(FileTotals, AFileThatCannotBeReadGivesItsError) {
    TempDataDir dir;
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    // A path that does not exist must give the open failure message.
    const FileTotals missing = fileTotals(dir.filePath(QStringLiteral("none.dpd")), regional);
    EXPECT_TRUE(missing.error.startsWith(QStringLiteral("Cannot open file")))
        << missing.error.toStdString();
    // Passing the directory itself as the file must give a message that mentions a directory.
    EXPECT_TRUE(fileTotals(dir.path(), regional).error.contains(QStringLiteral("directory")));
}

} // namespace
