// The budget file as the wizard found it: a file read only in part is kept
// whole before any save, a file another program changed is never saved over,
// and the wizard's own files beside it never reach outside its folder.
#include "budget/DataFileNames.h"
#include "budget/RecoveryCopy.h"
#include "support/WizardFixture.h"
#include "wizard/RecoveryKeeper.h"
#include "wizard/Tfrmmain.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTest>
#include <qplatformdefs.h>
#include <sys/stat.h>

namespace {

// Where FixedClock's moment puts a dated file.
QString dated(const QString& stem) {
    return stem + QStringLiteral("-2026-12-16_09-30-00");
}

class KeptFileTest : public WizardTest {
public:
    static QByteArray saved() { return savedBudget(); }

protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    bool isFile(const QString& name) const { return QFileInfo(path(name)).isFile(); }
    // A second run on the same folder: the budget kept, a change, and the close.
    void runAgainChangingTheLastName(const QString& lastName) {
        messages.queueAnswer(MessageAnswer::Yes);
        driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
        start();
        type(QStringLiteral("edlast"), lastName);
        wizard->close();
    }
};

struct PartCase {
    const char* name;
    QByteArray file;
    MessageKind kind;
    const char* told; // a part of what the message says of the file
};

void PrintTo(const PartCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadInPartTest : public KeptFileTest, public ::testing::WithParamInterface<PartCase> {};

// The closing save writes what was read; what was not read must not go with
// the file. Before, the first close replaced the file and the second run's
// save rotated it out of the backup.
TEST_P(ReadInPartTest, TheFileIsKeptWholeBeforeAnySaveAndOutlivesTheSavesAfter) {
    const PartCase& c = GetParam();
    startKeptBudget(c.file);
    const QString unread = dated(QString(DataFileNames::kBudget) + QStringLiteral(".unread"));

    ASSERT_EQ(messages.shown().size(), 2) << messages.texts().join('\n').toStdString();
    const RecordingMessages::Shown& told = messages.shown()[1];
    EXPECT_EQ(told.kind, c.kind);
    EXPECT_TRUE(told.text.contains(QString::fromUtf8(c.told))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("kept as \"%1\"").arg(unread)))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(dir.path())));
    EXPECT_FALSE(told.text.contains(QChar(0)));
    EXPECT_EQ(dir.read(unread), c.file);
    EXPECT_EQ(dir.read(DataFileNames::kBudget), c.file) << "nothing is saved before the close";

    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    runAgainChangingTheLastName(QStringLiteral("Second"));
    runAgainChangingTheLastName(QStringLiteral("Third"));
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Third,"));
    EXPECT_EQ(dir.read(unread), c.file);
    // Only one such file: a budget read whole is not kept again.
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("*.unread-*")});
    EXPECT_EQ(kept, QStringList{unread});
}

QByteArray withRows(const QByteArray& header) {
    return header + KeptFileTest::saved().mid(KeptFileTest::saved().indexOf('\n') + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadInPartTest,
    ::testing::Values(PartCase{"APayFrequencyNamingNone",
                               withRows("H,Citizen,Ann,Personal,2000,0,Bob,Weekly,500\r\n"),
                               MessageKind::Warning, "the pay frequency \"Personal\""},
                      PartCase{"Utf16WithoutItsMark",
                               QByteArray(QStringEncoder(QStringEncoder::Utf16LE)
                                              .encode(QString::fromLatin1(KeptFileTest::saved()))),
                               MessageKind::Warning, "read as UTF-16"},
                      PartCase{"ANulByteFirst", QByteArray(1, '\0') + KeptFileTest::saved(),
                               MessageKind::Error, "Line 1 of"},
                      PartCase{"RowsOfNoSection",
                               KeptFileTest::saved() + "R,expense,Gas,Monthly,Utilities,80\r\n"
                                                       "R,Expenses,Water,Monthly,Utilities,40\r\n",
                               MessageKind::Warning,
                               "2 lines were not read, the first of them line 7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptFileTest, ABudgetReadWholeIsNotKeptAgain) {
    startKeptBudget();
    EXPECT_EQ(messages.texts().size(), 1);
    wizard->close();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.unread-*")}).isEmpty());
}

struct ChangedCase {
    const char* name;
    bool keptBudget;      // or a new one, the file made meanwhile
    MessageAnswer answer; // to "Save your budget in its place?"
};

void PrintTo(const ChangedCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangedMeanwhileTest : public KeptFileTest,
                             public ::testing::WithParamInterface<ChangedCase> {};

// Another program (a sync client, an editor, a second copy of Dawnpath under
// another name of the folder) wrote the budget file while the wizard ran.
TEST_P(ChangedMeanwhileTest, NeitherBudgetIsLost) {
    const ChangedCase& c = GetParam();
    if (c.keptBudget) {
        startKeptBudget();
    } else {
        startNewBudget();
    }
    type(QStringLiteral("edlast"), QStringLiteral("Mine"));
    const QByteArray theirs = "H,Theirs,Ann,Monthly,2000,0,,,\r\n";
    writeBudget(theirs);

    messages.clear();
    messages.queueAnswer(MessageAnswer::Ok); // the reminder
    messages.queueAnswer(c.answer);
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    ASSERT_GE(messages.shown().size(), 2);
    const RecordingMessages::Shown& asked = messages.shown()[1];
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(asked.text.contains(QStringLiteral("changed by another program")))
        << asked.text.toStdString();

    const QString changed = dated(QString(DataFileNames::kBudget) + QStringLiteral(".changed"));
    const QString saved = dated(QString(DataFileNames::kBudget) + QStringLiteral(".saved"));
    if (c.answer == MessageAnswer::Yes) {
        EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Mine,"));
        EXPECT_EQ(dir.read(changed), theirs);
        EXPECT_FALSE(isFile(saved));
        EXPECT_EQ(messages.shown().size(), 2);
    } else {
        EXPECT_EQ(dir.read(DataFileNames::kBudget), theirs);
        EXPECT_TRUE(dir.read(saved).startsWith("H,Mine,"));
        EXPECT_FALSE(isFile(changed));
        ASSERT_EQ(messages.shown().size(), 3);
        EXPECT_TRUE(messages.shown()[2].text.contains(saved))
            << messages.shown()[2].text.toStdString();
    }
    // Saved either way: nothing is left to restore.
    EXPECT_FALSE(isFile(DataFileNames::kRecovery));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedMeanwhileTest,
    ::testing::Values(ChangedCase{"KeptBudgetOursInItsPlace", true, MessageAnswer::Yes},
                      ChangedCase{"KeptBudgetTheirsStays", true, MessageAnswer::No},
                      ChangedCase{"NewBudgetOursInItsPlace", false, MessageAnswer::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

// The backup and the recovery copy are the wizard's own: a link in their
// place is replaced, and never leads a write out of the folder.
TEST_F(KeptFileTest, TheWizardsOwnFilesNeverReachThroughALink) {
    TempDataDir elsewhere;
    const QString outsideBackup = elsewhere.filePath(QStringLiteral("backup-target"));
    const QString outsideCopy = elsewhere.filePath(QStringLiteral("copy-target"));
    elsewhere.write(QStringLiteral("backup-target"), "someone else's");
    ASSERT_TRUE(QFile::link(outsideBackup, path(DataFileNames::kBudgetBackup)));
    ASSERT_TRUE(QFile::link(outsideCopy, path(DataFileNames::kRecovery))); // leads nowhere

    startKeptBudget();
    wizard->recovery()->setDelays(0, 0);
    type(QStringLiteral("edlast"), QStringLiteral("Smith"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QFileInfo copy(path(DataFileNames::kRecovery));
            return copy.isFile() && !copy.isSymLink();
        },
        5000));
    EXPECT_FALSE(QFileInfo::exists(outsideCopy));
    EXPECT_TRUE(isFile(DataFileNames::kRecovery));

    wizard->close();
    EXPECT_FALSE(QFileInfo(path(DataFileNames::kBudgetBackup)).isSymLink());
    EXPECT_EQ(dir.read(DataFileNames::kBudgetBackup), savedBudget());
    EXPECT_EQ(elsewhere.read(QStringLiteral("backup-target")), "someone else's");
    EXPECT_FALSE(QFileInfo::exists(outsideCopy));
}

// A directory where the backup goes used to block every save until it was
// removed by hand.
TEST_F(KeptFileTest, ABackupNameTakenByADirectoryDoesNotStopTheSave) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(DataFileNames::kBudgetBackup));
    startKeptBudget();
    type(QStringLiteral("edlast"), QStringLiteral("Smith"));
    messages.clear();
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Smith,"));
    const QString keptAs = dated(QString(DataFileNames::kBudgetBackup));
    EXPECT_EQ(dir.read(keptAs), savedBudget());
    ASSERT_EQ(messages.shown().size(), 2); // the reminder, then where the file went
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Information);
    EXPECT_TRUE(messages.shown()[1].text.contains(keptAs))
        << messages.shown()[1].text.toStdString();
    EXPECT_TRUE(QFileInfo(path(DataFileNames::kBudgetBackup)).isDir());
}

// A pipe or a directory where the budget file goes is named at the start,
// and stays as it is: the save refuses to replace it.
TEST_F(KeptFileTest, ABudgetNameHeldByAPipeIsNamedAndNeverReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(DataFileNames::kBudget)).constData(), 0600), 0);
    startNewBudget();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(
        messages.shown()[0].text.contains(QStringLiteral("is not a regular file: it is a pipe")))
        << messages.shown()[0].text.toStdString();
    messages.clear();
    messages.queueAnswer(MessageAnswer::Ok);  // the reminder
    messages.queueAnswer(MessageAnswer::Yes); // close without saving
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("is not a regular file")));
    QT_STATBUF info;
    ASSERT_EQ(QT_STAT(QFile::encodeName(path(DataFileNames::kBudget)).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The session ends (a logout): the changes go into the recovery copy at once.
TEST_F(KeptFileTest, AtTheSessionsEndTheChangesGoIntoTheRecoveryCopyAtOnce) {
    startKeptBudget();
    wizard->recovery()->setDelays(3600 * 1000, 3600 * 1000);
    type(QStringLiteral("edlast"), QStringLiteral("Smith"));
    EXPECT_FALSE(isFile(DataFileNames::kRecovery));
    messages.clear();
    wizard->keepChangesForNextStart();
    BudgetSheet sheet;
    BudgetDetails details;
    ASSERT_EQ(RecoveryCopy::read(path(DataFileNames::kRecovery), sheet, details).problem,
              RecoveryCopy::Problem::None);
    EXPECT_EQ(details.lastName, QStringLiteral("Smith"));
    EXPECT_TRUE(messages.shown().isEmpty()) << "nothing asked while the desktop logs out";
    EXPECT_EQ(dir.read(DataFileNames::kBudget), savedBudget());
}

} // namespace
