/*
 * Feeds the budget, catalogue and links readers empty files, megabyte-long fields, files with no
 * line ends and twenty seeded blocks of random bytes. It checks what each reader keeps or reports.
 */
#include "budget/BudgetFile.h"
#include "budget/Catalogue.h"
#include "budget/LinksFile.h"
#include "budget/Recalculation.h"
#include "common/RegionalSettings.h"
#include "support/TempDataDir.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Inputs no one writes on purpose; each reader must give its result or its
// error, and never crash or hang.
class BadInputTest : public testing::Test {
protected:
    // Every call writes the same file name, so each input replaces the last one.
    QString write(const QByteArray& bytes) {
        dir.write(QStringLiteral("file.dpd"), bytes);
        return dir.filePath(QStringLiteral("file.dpd"));
    }

    // A fixed seed gives the same 64 KiB on every run, each byte anywhere from 0 to 255.
    static QByteArray randomBytes(quint32 seed) {
        QRandomGenerator random(seed);
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        for (char& b : bytes) {
            b = static_cast<char>(random.bounded(256));
        }
        return bytes;
    }

    // The text after start is one field of 1 MiB of 'x', followed by the fields 1 and 2.
    static QByteArray megabyteLine(const QByteArray& start) {
        return start + QByteArray(1024 * 1024, 'x') + ",1,2\r\n";
    }

    TempDataDir dir;
};

TEST_F(BadInputTest, BudgetFile) {
    BudgetSheet sheet;
    BudgetDetails details;
    details.firstName = QStringLiteral("Kept");
    // An empty file is no error. The details keep "Kept", and the sheet keeps its single Income
    // row.
    ASSERT_EQ(readBudgetFile(write(""), sheet, details), QString());
    EXPECT_EQ(details.firstName, QStringLiteral("Kept"));
    EXPECT_EQ(sheet.section(SectionId::Income).rowCount(), 1);

    ASSERT_EQ(readBudgetFile(write("H,,,,,0,,,\r\n" + megabyteLine("R,Expense,")), sheet, details),
              QString());
    // The megabyte field is cut to 60 characters as the description. The last field, "2", lands in
    // Amount.
    EXPECT_EQ(sheet.section(SectionId::Expense).cell(0, Column::Description).size(), 60);
    EXPECT_EQ(sheet.section(SectionId::Expense).cell(0, Column::Amount), QStringLiteral("2"));

    // The budget type field is empty here, which is no whole number.
    EXPECT_EQ(readBudgetFile(write(megabyteLine("H,")), sheet, details),
              QStringLiteral("'' is not a valid integer value"));
    // The last name is kept whole, even though the read then fails on the next field.
    EXPECT_EQ(details.lastName.size(), 1024 * 1024);

    // No line ends: one H line whose last field takes everything after it.
    ASSERT_EQ(
        readBudgetFile(write("H,A,B,Weekly,1,0,C,Monthly,2R,Income,x,Weekly,y,3"), sheet, details),
        QString());
    // With no line ends, the last header field takes all the rest.
    EXPECT_EQ(details.partnerPayPerPeriod, QStringLiteral("2R,Income,x,Weekly,y,3"));

    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    // The results are discarded: these pass only if reading and recalculating return at all.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        BudgetSheet s;
        BudgetDetails d;
        (void)readBudgetFile(write(randomBytes(seed)), s, d);
        (void)recalculate(s, d, regional);
    }
}

TEST_F(BadInputTest, Catalogue) {
    CategoryLists lists;
    BudgetSheet sheet;
    ASSERT_EQ(loadCategoryLists(write(""), 0, lists), QString());
    EXPECT_TRUE(lists.expense.isEmpty());
    ASSERT_EQ(placeDefaultRows(write(""), 0, QString(), sheet), QString());
    EXPECT_EQ(sheet.section(SectionId::Expense).rowCount(), 1);

    ASSERT_EQ(loadCategoryLists(write(megabyteLine("C,")), 0, lists), QString());
    EXPECT_TRUE(lists.expense.isEmpty()); // kind "1" is neither Income nor Expense
    ASSERT_EQ(loadCategoryLists(write("C," + QByteArray(1024 * 1024, 'y') + ",Expense,"), 0, lists),
              QString());
    ASSERT_EQ(lists.expense.size(), 1);
    // The megabyte category name is cut to 15 characters.
    EXPECT_EQ(lists.expense.first().size(), 15);
    ASSERT_EQ(placeDefaultRows(write(megabyteLine("R,1,Expense,")), 0, QString(), sheet),
              QString());

    // No line ends: one C line; its flag is the first letter of the rest.
    ASSERT_EQ(loadCategoryLists(write("C,Food,Expense,C,Rent,Expense,"), 0, lists), QString());
    // Only Food is kept; the rest of the line falls into the first line's fields.
    EXPECT_EQ(lists.expense, QStringList{QStringLiteral("Food")});

    for (quint32 seed = 1; seed <= 20; ++seed) {
        CategoryLists l;
        BudgetSheet s;
        const QString path = write(randomBytes(seed));
        (void)loadCategoryLists(path, 1, l);
        (void)placeDefaultRows(path, 1, QStringLiteral("Weekly"), s);
    }
}

TEST_F(BadInputTest, LinksFile) {
    LinkEntries links;
    ASSERT_EQ(readLinksFile(write(""), links), QString());
    // An empty file leaves the first web entry empty.
    EXPECT_EQ(links.web[0], QString());
    ASSERT_EQ(readLinksFile(write(megabyteLine("W,1,")), links), QString());
    // The megabyte address is cut to 100 characters.
    EXPECT_EQ(links.web[0].size(), 100);
    ASSERT_EQ(readLinksFile(write("W,2,https://a.example/B,1,Guide"), links), QString());
    // With no line ends, the address takes everything after "W,2,".
    EXPECT_EQ(links.web[1], QStringLiteral("https://a.example/B,1,Guide"));
    for (quint32 seed = 1; seed <= 20; ++seed) {
        LinkEntries l;
        (void)readLinksFile(write(randomBytes(seed)), l);
    }
}

} // namespace
