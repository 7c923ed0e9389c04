#include "budget/BudgetSave.h"

#include "budget/BudgetFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

const QString kBudget = QStringLiteral("FCDPbudget.dpd");
const QString kBackup = QStringLiteral("FCDPbudget.dpd.bak");
// Owner, group and others, without Qt's flags for the user running the test.
constexpr QFileDevice::Permissions kModeBits(0x7077);

class BudgetSaveTest : public testing::Test {
protected:
    BudgetSaveTest() {
        details.firstName = QStringLiteral("Ann");
        sheet.section(SectionId::Expense).place(Row{"Food", "Groceries", "150", "Weekly"});
    }

    QString save() { return saveNoting().error; }
    BudgetSaved saveNoting() {
        return saveBudgetKeepingBackup(dir.filePath(kBudget), dir.filePath(kBackup), sheet, details,
                                       when);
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
    TempDataDir elsewhere;
    BudgetSheet sheet;
    BudgetDetails details;
    const QDateTime when{QDate(2026, 12, 17), QTime(9, 5, 7)};
};

// One generation: the file each save replaces, whatever it held.
TEST_F(BudgetSaveTest, KeepsTheFileItReplaces) {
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

TEST_F(BudgetSaveTest, FailureLeavesTheBudgetFileAsItWas) {
    const QByteArray earlier = "H,Earlier\r\n";
    const auto startWith = [&](const QByteArray& budget) {
        for (const QString& name : {kBudget, kBackup}) {
            QFile::remove(dir.filePath(name));
            QDir(dir.path()).rmdir(name);
        }
        dir.write(kBudget, budget);
    };

    // The new file cannot be written whole: the backup is made, the file stays.
    startWith(earlier);
    for (int i = 0; i < 200; ++i) {
        sheet.section(SectionId::Expense).place(Row{"Food", "Groceries", "120", "Weekly"});
    }
    QString error;
    {
        const FileSizeLimit limit(64);
        error = save();
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write file"))) << error.toStdString();
    EXPECT_EQ(file(kBudget), earlier);
    EXPECT_EQ(file(kBackup), earlier);

    // Only a regular file is replaced: a directory or a pipe in its place is named.
    for (const auto& [what, make] :
         {std::pair{"directory", +[](const QString& p) { return QDir().mkdir(p); }},
          std::pair{"pipe", +[](const QString& p) {
                        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
                    }}}) {
        SCOPED_TRACE(what);
        startWith(QByteArray());
        QFile::remove(dir.filePath(kBudget));
        ASSERT_TRUE(make(dir.filePath(kBudget)));
        error = save();
        EXPECT_TRUE(error.contains(QStringLiteral("is not a regular file: it is a %1").arg(what)))
            << error.toStdString();
        EXPECT_FALSE(file(kBackup).has_value());
        EXPECT_FALSE(QFileInfo(dir.filePath(kBudget)).isFile());
        QFile::remove(dir.filePath(kBudget));
    }
}

// The backup is the program's own: a link in its place is replaced, never
// written through, and whatever else holds its name is left alone while the
// file replaced is kept under a dated name beside it.
TEST_F(BudgetSaveTest, TheBackupNeverReachesOutsideNorBlocksTheSave) {
    const QByteArray earlier = "H,Earlier\r\n";
    const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
    const QString dated = dir.filePath(kBackup + QStringLiteral("-2026-12-17_09-05-07"));
    const struct {
        const char* what;
        std::function<bool(const QString&)> make; // makes what stands at the backup's name
        bool dated;                               // kept under the dated name
    } cases[] = {
        {"a link to a file elsewhere",
         [&](const QString& p) {
             elsewhere.write(QStringLiteral("outside.txt"), "not the budget's");
             return QFile::link(outside, p);
         },
         false},
        {"a link that leads nowhere", [&](const QString& p) { return QFile::link(outside, p); },
         false},
        {"a directory", [](const QString& p) { return QDir().mkdir(p); }, true},
        {"a pipe",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(outside);
        for (const QString& name : {kBudget, kBackup}) {
            QFile::remove(dir.filePath(name));
            QDir(dir.path()).rmdir(name);
        }
        QFile::remove(dated);
        dir.write(kBudget, earlier);
        ASSERT_TRUE(c.make(dir.filePath(kBackup)));
        const QFileInfo before(dir.filePath(kBackup));

        const BudgetSaved saved = saveNoting();
        ASSERT_EQ(saved.error, QString());
        EXPECT_EQ(file(kBudget), written());
        const QFileInfo backup(dir.filePath(kBackup));
        if (c.dated) {
            EXPECT_EQ(file(dated.section(u'/', -1)), earlier);
            EXPECT_TRUE(saved.note.contains(dated)) << saved.note.toStdString();
            // What held the name is as it was.
            EXPECT_EQ(backup.isDir(), before.isDir());
            EXPECT_FALSE(backup.isFile());
        } else {
            EXPECT_FALSE(backup.isSymLink());
            EXPECT_EQ(file(kBackup), earlier);
            EXPECT_EQ(saved.note, QString());
            EXPECT_FALSE(QFileInfo::exists(dated));
        }
        // Nothing outside the folder was written or made.
        if (QFileInfo::exists(outside)) {
            EXPECT_EQ(elsewhere.read(QStringLiteral("outside.txt")), "not the budget's");
        } else {
            EXPECT_FALSE(c.what == std::string("a link to a file elsewhere"));
        }
    }
}

// The budget file the user keeps elsewhere behind a link is written through.
TEST_F(BudgetSaveTest, ABudgetFileLinkedElsewhereIsWrittenThrough) {
    elsewhere.write(kBudget, "H,Earlier\r\n");
    ASSERT_TRUE(QFile::link(elsewhere.filePath(kBudget), dir.filePath(kBudget)));
    ASSERT_EQ(save(), QString());
    EXPECT_TRUE(QFileInfo(dir.filePath(kBudget)).isSymLink());
    EXPECT_EQ(elsewhere.read(kBudget), written());
    EXPECT_EQ(file(kBackup), "H,Earlier\r\n");
}

// A budget is personal: a new budget file is the owner's alone, and the
// backup takes the budget file's own permissions.
TEST_F(BudgetSaveTest, TheFilesArePrivateOrAsTheBudgetFileIs) {
    ASSERT_EQ(save(), QString());
    EXPECT_EQ(QFileInfo(dir.filePath(kBudget)).permissions() & kModeBits,
              QFile::ReadOwner | QFile::WriteOwner);

    const QFileDevice::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(kBudget), shared));
    dir.write(kBackup, "older");
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(kBackup), shared | QFile::ReadOther));
    details.firstName = QStringLiteral("Bea");
    ASSERT_EQ(save(), QString());
    EXPECT_EQ(QFileInfo(dir.filePath(kBudget)).permissions() & kModeBits, shared);
    EXPECT_EQ(QFileInfo(dir.filePath(kBackup)).permissions() & kModeBits, shared);
}

} // namespace
