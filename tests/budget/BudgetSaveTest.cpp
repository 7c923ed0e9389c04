#include "budget/BudgetSave.h"

#include "budget/BudgetFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kBudget = QStringLiteral("FCDPbudget.dpd");
const QString kBackup = QStringLiteral("FCDPbudget.dpd.bak");

class BudgetSave : public testing::Test {
protected:
    BudgetSave() {
        details.firstName = QStringLiteral("Ann");
        sheet.section(SectionId::Expense).place(Row{"Food", "Groceries", "150", "Weekly"});
    }

    QString save() {
        return saveBudgetKeepingBackup(dir.filePath(kBudget), dir.filePath(kBackup), sheet,
                                       details);
    }
    // The bytes a plain save writes for this budget.
    QByteArray written() {
        const QString path = dir.filePath(QStringLiteral("plain.dpd"));
        EXPECT_EQ(writeBudgetFile(path, sheet, details), QString());
        return dir.read(QStringLiteral("plain.dpd"));
    }
    std::optional<QByteArray> file(const QString& name) const {
        if (!QFileInfo(dir.filePath(name)).isFile()) {
            return std::nullopt;
        }
        return dir.read(name);
    }

    TempDataDir dir;
    BudgetSheet sheet;
    BudgetDetails details;
};

// One generation: the file each save replaces, whatever it held.
TEST_F(BudgetSave, KeepsTheFileItReplaces) {
    const QByteArray utf16 = QByteArray("\xFF\xFEH\0,\0", 6);
    const struct {
        const char* what;
        std::optional<QByteArray> budget;
        std::optional<QByteArray> backup;
        std::optional<QByteArray> backupAfter;
    } cases[] = {
        {"nothing to replace: no backup", std::nullopt, std::nullopt, std::nullopt},
        {"nothing to replace: the backup stays", std::nullopt, "older", "older"},
        {"the file replaced is kept", "H,Old\r\n", std::nullopt, "H,Old\r\n"},
        {"the backup before is replaced", "H,Old\r\n", "older", "H,Old\r\n"},
        {"a file read wrongly is kept byte for byte", utf16, std::nullopt, utf16},
        // A save that leaves the file as it is replaces nothing, so the
        // backup of the file before survives a second close.
        {"the same budget again", written(), "older", "older"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : {kBudget, kBackup}) {
            QFile::remove(dir.filePath(name));
        }
        if (c.budget) {
            dir.write(kBudget, *c.budget);
        }
        if (c.backup) {
            dir.write(kBackup, *c.backup);
        }
        ASSERT_EQ(save(), QString());
        EXPECT_EQ(file(kBudget), written());
        EXPECT_EQ(file(kBackup), c.backupAfter);
    }
}

TEST_F(BudgetSave, FailureLeavesTheBudgetFileAsItWas) {
    const QByteArray earlier = "H,Earlier\r\n";
    const auto startWith = [&](const QByteArray& budget) {
        for (const QString& name : {kBudget, kBackup}) {
            QFile::remove(dir.filePath(name));
            QDir(dir.path()).rmdir(name);
        }
        dir.write(kBudget, budget);
    };

    // The backup cannot be made: nothing is replaced without it.
    startWith(earlier);
    ASSERT_TRUE(QDir(dir.path()).mkdir(kBackup));
    QString error = save();
    EXPECT_TRUE(error.contains(kBackup)) << error.toStdString();
    EXPECT_EQ(file(kBudget), earlier);

    // The new file cannot be written whole: the backup is made, the file stays.
    startWith(earlier);
    for (int i = 0; i < 200; ++i) {
        sheet.section(SectionId::Expense).place(Row{"Food", "Groceries", "120", "Weekly"});
    }
    {
        const FileSizeLimit limit(64);
        error = save();
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write file"))) << error.toStdString();
    EXPECT_EQ(file(kBudget), earlier);
    EXPECT_EQ(file(kBackup), earlier);

    // A directory in the file's place is reported by the save itself.
    startWith(QByteArray());
    QFile::remove(dir.filePath(kBudget));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kBudget));
    error = save();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file"))) << error.toStdString();
    EXPECT_FALSE(file(kBackup).has_value());
}

} // namespace
