/*
 * Checks that a recovery copy is the budget file's own bytes framed by a "V,1" format line and an
 * "E" end line, and that it reads back to the same details and rows. It also checks that the
 * budget file's reader accepts the copy as a budget. The second test feeds damaged, cut-short and
 * newer copies and expects each to be refused with the outputs left untouched. A missing file, or
 * a folder in the file's place, counts as unreadable. The fixture's sheet and details are shared
 * by both tests.
 */
#include "budget/RecoveryCopy.h"

#include "budget/BudgetFile.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class RecoveryCopyTest : public testing::Test {
protected:
    RecoveryCopyTest() {
        details = {"Citizen", "Ann", "Weekly", "500", 1, "Bob", "Monthly", "9"};
        // A comma inside a description and the euro sign and snowman below make the round trip
        // cover quoting and non-Latin-1 text, not just plain fields.
        sheet.section(SectionId::Expense).place(Row{"Food", "Groceries, milk", "150", "Weekly"});
        sheet.section(SectionId::Savings).place(Row{"Travel", "\u20ac \u2603", "50", "Weekly"});
    }
    // The tests write the copy under this name, so path() and dir.write must name the same file.
    QString path() const { return dir.filePath(QStringLiteral("FCDPbudget.dpd.recovery")); }

    TempDataDir dir;
    BudgetSheet sheet;
    BudgetDetails details;
};

TEST_F(RecoveryCopyTest, IsTheBudgetFileBetweenAFormatLineAndAnEndLine) {
    const RecoveryCopy::Bytes copy = RecoveryCopy::bytes(sheet, details);
    // An empty error means the bytes were built; anything else would make the comparisons below
    // meaningless.
    ASSERT_EQ(copy.error, QString());
    ASSERT_EQ(writeBudgetFile(dir.filePath(QStringLiteral("b.dpd")), sheet, details), QString());
    // Encoded by the same rules: UTF-8 here, for the snowman.
    EXPECT_EQ(copy.bytes, "V,1\r\n" + dir.read(QStringLiteral("b.dpd")) + "E\r\n");

    dir.write(QStringLiteral("FCDPbudget.dpd.recovery"), copy.bytes);
    BudgetSheet readSheet;
    BudgetDetails readDetails;
    const RecoveryCopy::Read read = RecoveryCopy::read(path(), readSheet, readDetails);
    EXPECT_EQ(read.problem, RecoveryCopy::Problem::None) << read.reason.toStdString();
    EXPECT_EQ(readDetails, details);
    for (const SectionId id : kSections) {
        EXPECT_EQ(readSheet.section(id).rows(), sheet.section(id).rows());
    }
    // The budget file's readers take it as a budget.
    BudgetSheet asBudget;
    BudgetDetails asBudgetDetails;
    EXPECT_EQ(readBudgetFile(path(), asBudget, asBudgetDetails), QString());
    EXPECT_EQ(asBudgetDetails, details);
}

TEST_F(RecoveryCopyTest, CopiesThatCannotBeRestoredSaySoAndFillNothing) {
    const QByteArray whole = RecoveryCopy::bytes(sheet, details).bytes;
    // "V,1\r\n" is 5 bytes and "E\r\n" is 3, so mid(5, size - 8) leaves exactly the budget-file
    // body between them.
    const QByteArray body = whole.mid(5, whole.size() - 5 - 3); // without V,1 and E
    using P = RecoveryCopy::Problem;
    const struct {
        const char* what;
        QByteArray bytes;
        P problem;
    } cases[] = {
        {"empty", "", P::Damaged},
        {"a budget file, not a copy", body, P::Damaged},
        {"cut short", whole.left(whole.size() - 12), P::Damaged},
        {"cut short right before its end line", whole.left(whole.size() - 3), P::Damaged},
        {"a format line that is no number", "V,one\r\n" + body + "E\r\n", P::Damaged},
        {"a format line of zero", "V,0\r\n" + body + "E\r\n", P::Damaged},
        {"no details", "V,1\r\nR,Expense,Rent,Monthly,Home,1200\r\nE\r\n", P::Damaged},
        {"details that cannot be read", "V,1\r\nH,A,B,Weekly,1,P,,,\r\nE\r\n", P::Damaged},
        {"a newer format", "V,2\r\nH,A,B,Weekly,1,0,,,\r\nX,what it means now\r\nE\r\n", P::Newer},
        {"a newer format that reads differently", "V,17\r\nwhatever\r\n", P::Newer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(QStringLiteral("FCDPbudget.dpd.recovery"), c.bytes);
        BudgetSheet readSheet;
        BudgetDetails readDetails;
        // A marker value that any partial fill of the details would overwrite.
        readDetails.lastName = QStringLiteral("Untouched");
        const RecoveryCopy::Read read = RecoveryCopy::read(path(), readSheet, readDetails);
        EXPECT_EQ(read.problem, c.problem);
        // Every Damaged case must carry a reason; only Newer leaves it empty.
        EXPECT_EQ(read.reason.isEmpty(), c.problem == P::Newer);
        EXPECT_EQ(readDetails.lastName, QStringLiteral("Untouched"));
        // A fresh sheet's Expense section holds one empty row, so this proves no row from the copy
        // was placed.
        EXPECT_EQ(readSheet.section(SectionId::Expense).rows(), QList<Row>{Row{}});
    }

    QFile::remove(path());
    BudgetSheet readSheet;
    BudgetDetails readDetails;
    EXPECT_EQ(RecoveryCopy::read(path(), readSheet, readDetails).problem, P::Unreadable);
    // A folder with the copy's name cannot be opened as a file either, and is reported as
    // Unreadable rather than Damaged.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FCDPbudget.dpd.recovery")));
    EXPECT_EQ(RecoveryCopy::read(path(), readSheet, readDetails).problem, P::Unreadable);
}

} // namespace
