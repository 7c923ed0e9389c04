/*
 * Checks the two readers of the catalogue file. loadCategoryLists fills income and expense
 * category lists from C lines. placeDefaultRows puts R lines into a BudgetSheet's sections as
 * starting rows. Each test writes the whole file through the fixture, then calls a reader with 0
 * for the personal set or 1 for the small business set: P-flagged lines reach only 0, B-flagged
 * lines only 1, and other flags reach both. An empty returned string means success and any other
 * string is an error message, so the tests also check what each reader leaves behind when it
 * fails.
 */
#include "budget/Catalogue.h"

#include "support/TempDataDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class CatalogueTest : public testing::Test {
protected:
    // Every call writes the same file name in the fixture's temporary directory, so a later call
    // in one test replaces the file an earlier call wrote.
    QString writeCatalogue(const QByteArray& bytes) {
        dir.write(QStringLiteral("FCDPregular.dpd"), bytes);
        return dir.filePath(QStringLiteral("FCDPregular.dpd"));
    }

    // Lists the Category cell of each row in section order, so a whole section can be compared in
    // one check.
    static QStringList categoryColumn(const BudgetSection& section) {
        QStringList out;
        for (const Row& row : section.rows()) {
            out.append(row[Column::Category]);
        }
        return out;
    }

    // gtest builds a new fixture for each test, so each test starts with its own temporary
    // directory.
    TempDataDir dir;
};

TEST_F(CatalogueTest, CategoryListsFollowKindAndBudgetFlag) {
    // Lines end in CR LF. Only upper-case C lines whose kind is spelled exactly Income or Expense
    // become categories; the blank and '#' lines are not category lines.
    const QString path = writeCatalogue("C,Salary,Income\r\n"
                                        "C,Food,Expense,P\r\n"
                                        "C,Stock,Expense,B\r\n"
                                        "C,Rent,Expense,X\r\n"
                                        "C,Gifts,Income,\r\n"
                                        "C,Food,Expense\r\n"  // kind empty, flag "E": ignored
                                        "c,Lower,Expense\r\n" // letter must be upper case
                                        "C,Misc,expense\r\n"  // kind is case-sensitive
                                        "\r\n"
                                        "# comment\r\n"
                                        "C,Food,Expense,P\r\n"); // duplicates stay

    CategoryLists personal;
    ASSERT_EQ(loadCategoryLists(path, 0, personal), QString());
    // Salary: the flag field is missing, so "Income" is in field 4 and kind is empty.
    EXPECT_EQ(personal.income, QStringList{QStringLiteral("Gifts")});
    // Food (P), Rent (X) and the repeated Food, in file order; Stock is left out because B lines
    // reach only set 1. The same list fills Long Term and Savings.
    const QStringList personalExpense{"Food", "Rent", "Food"};
    EXPECT_EQ(personal.expense, personalExpense);
    EXPECT_EQ(personal.longTerm, personalExpense);
    EXPECT_EQ(personal.savings, personalExpense);

    CategoryLists business;
    ASSERT_EQ(loadCategoryLists(path, 1, business), QString());
    // Set 1 takes Stock (B) and Rent (X), and neither Food line, since both are flagged P.
    EXPECT_EQ(business.expense, (QStringList{"Stock", "Rent"}));
    // forSection hands back the member itself rather than a copy, so a caller can change a
    // section's list through it.
    EXPECT_EQ(&business.forSection(SectionId::Savings), &business.savings);
}

TEST_F(CatalogueTest, NamesAreCutToFifteenCharactersInBothLineKinds) {
    // 'Entertainment & Leisure' has 23 characters; its first 15 are 'Entertainment &'. The C
    // line's name and the R line's Category must be cut to the same text.
    const QString path = writeCatalogue("C,Entertainment & Leisure,Expense,\r\n"
                                        "R,1,Expense,Movies,Monthly,Entertainment & Leisure,,\r\n");
    CategoryLists lists;
    ASSERT_EQ(loadCategoryLists(path, 0, lists), QString());
    BudgetSheet sheet;
    ASSERT_EQ(placeDefaultRows(path, 0, QString(), sheet), QString());
    EXPECT_EQ(lists.expense.first(), QStringLiteral("Entertainment &"));
    EXPECT_EQ(sheet.section(SectionId::Expense).cell(0, Column::Category),
              QStringLiteral("Entertainment &"));
}

TEST_F(CatalogueTest, DefaultRowsGoToTheirSectionsInFileOrder) {
    // R line fields read here are section, description, How Often, category, set flag and a life
    // span in months; only Long Term rows read the life span.
    const QString path = writeCatalogue("R,1,Expense,Electricity,3 Monthly,Utilities,,\r\n"
                                        "R,1,Long Term,Car,,Vehicle,,60\r\n"
                                        "R,1,Income,Interest,Annually,Investments,P,\r\n"
                                        "R,1,Expense,Stationery,Monthly,Office,B,\r\n"
                                        "R,1,Savings,Holiday,Annually,Travel,,\r\n"
                                        "R,1,Long Term,Tyres,,Vehicle,,18\r\n"
                                        "R,1,Long Term,Battery,,Vehicle,,6\r\n"
                                        "R,1,Long Term,Loan,,Debt,,-18\r\n"
                                        "R,1,Long Term,Roof,,Home,,$3C\r\n"
                                        "R,1,savings,Dropped,Weekly,Travel,,\r\n"
                                        "R,1,Expense,,Weekly,Utilities,,\r\n");
    BudgetSheet sheet;
    ASSERT_EQ(placeDefaultRows(path, 0, QStringLiteral("Fortnightly"), sheet), QString());

    // The lower-case 'savings' line names no section and is dropped; the Expense line with no
    // description is still placed.
    const BudgetSection& expense = sheet.section(SectionId::Expense);
    ASSERT_EQ(expense.rowCount(), 2);
    // A row is Category, Description, Amount, How Often; default rows never carry an amount.
    EXPECT_EQ(expense.row(0), (Row{"Utilities", "Electricity", "", "3 Monthly"}));
    EXPECT_EQ(expense.row(1), (Row{"Utilities", "", "", "Weekly"}));

    const BudgetSection& longTerm = sheet.section(SectionId::LongTerm);
    ASSERT_EQ(longTerm.rowCount(), 5);
    EXPECT_EQ(longTerm.row(0), (Row{"Vehicle", "Car", "", "5"}));
    // Car 60 gives 5, Tyres 18 gives 1, Battery 6 gives 0, Loan -18 gives -1, Roof $3C (60) gives
    // 5.
    QStringList spans;
    for (const Row& row : longTerm.rows()) {
        spans.append(row[Column::HowOften]);
    }
    // Months to whole years, truncated toward zero; $3C is hexadecimal 60.
    EXPECT_EQ(spans, (QStringList{"5", "1", "0", "-1", "5"}));

    // Savings take the main earner's pay frequency, whatever the file says.
    EXPECT_EQ(sheet.section(SectionId::Savings).row(0),
              (Row{"Travel", "Holiday", "", "Fortnightly"}));
    // Income rows keep the How Often written in the file.
    EXPECT_EQ(sheet.section(SectionId::Income).row(0),
              (Row{"Investments", "Interest", "", "Annually"}));

    // Small business: the P row goes, the B row comes; a section without rows
    // keeps one empty entry row; no pay frequency leaves How Often empty.
    ASSERT_EQ(placeDefaultRows(path, 1, QString(), sheet), QString());
    // The second call replaces what the first placed rather than adding to it: Interest (P) is
    // gone, and Expense holds Electricity, Stationery and the undescribed row, not five rows.
    EXPECT_EQ(sheet.section(SectionId::Income).rowCount(), 1);
    EXPECT_EQ(sheet.section(SectionId::Income).row(0), Row{});
    EXPECT_EQ(categoryColumn(sheet.section(SectionId::Expense)),
              (QStringList{"Utilities", "Office", "Utilities"}));
    EXPECT_EQ(sheet.section(SectionId::Savings).cell(0, Column::HowOften), QString());
}

// Reading stops at the first life span that is no whole number and returns the conversion message
// with nothing rolled back: Rates and Car stay, and Water is never read.
TEST_F(CatalogueTest, LifeSpanThatIsNoWholeNumberStopsAndKeepsRowsPlacedSoFar) {
    const QString path = writeCatalogue("R,1,Expense,Rates,Annually,Home,,\r\n"
                                        "R,1,Long Term,Car,,Vehicle,,60\r\n"
                                        "R,1,Long Term,Boat,,Vehicle,,ten\r\n"
                                        "R,1,Expense,Water,Annually,Home,,\r\n");
    BudgetSheet sheet;
    const QString error = placeDefaultRows(path, 0, QString(), sheet);
    EXPECT_EQ(error, QStringLiteral("'ten' is not a valid integer value"));
    EXPECT_EQ(sheet.section(SectionId::Expense).rowCount(), 1);
    EXPECT_EQ(sheet.section(SectionId::Expense).cell(0, Column::Description),
              QStringLiteral("Rates"));
    EXPECT_EQ(sheet.section(SectionId::LongTerm).cell(0, Column::Description),
              QStringLiteral("Car"));

    // An empty life span is not a whole number either, but only Long Term reads it.
    const QString emptySpan = writeCatalogue("R,1,Long Term,Car,,Vehicle,,\r\n");
    EXPECT_EQ(placeDefaultRows(emptySpan, 0, QString(), sheet),
              QStringLiteral("'' is not a valid integer value"));
}

// A missing path and a directory under the file's name both return an error, and neither reader
// changes its output, so the earlier contents survive.
TEST_F(CatalogueTest, MissingOrUnreadableFileIsAnErrorAndChangesNothing) {
    BudgetSheet sheet;
    sheet.section(SectionId::Income).place(Row{"Kept", "", "", ""});
    CategoryLists lists;
    lists.income = QStringList{QStringLiteral("Kept")};
    const QString missing = dir.filePath(QStringLiteral("FCDPregular.dpd"));
    EXPECT_FALSE(placeDefaultRows(missing, 0, QString(), sheet).isEmpty());
    EXPECT_FALSE(loadCategoryLists(missing, 0, lists).isEmpty());
    // A directory with the file's name makes the path exist while it still cannot be read as a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FCDPregular.dpd")));
    EXPECT_FALSE(loadCategoryLists(missing, 0, lists).isEmpty());
    EXPECT_EQ(sheet.section(SectionId::Income).cell(0, Column::Category), QStringLiteral("Kept"));
    EXPECT_EQ(lists.income, QStringList{QStringLiteral("Kept")});
}

// 250 lines all arrive in file order, so no cap near a hundred entries applies.
TEST_F(CatalogueTest, MoreThanAHundredCategoriesAreAllLoaded) {
    QByteArray bytes;
    for (int i = 0; i < 250; ++i) {
        bytes += "C,Category " + QByteArray::number(i) + ",Expense,\r\n";
    }
    CategoryLists lists;
    ASSERT_EQ(loadCategoryLists(writeCatalogue(bytes), 0, lists), QString());
    ASSERT_EQ(lists.expense.size(), 250);
    EXPECT_EQ(lists.expense.last(), QStringLiteral("Category 249"));
}

} // namespace
