// The recovery copy of the changes not yet saved, the file each save
// replaces, a saved budget that cannot be shown, and a closing save that
// keeps failing.
#include "budget/BudgetFile.h"
#include "budget/DataFileNames.h"
#include "budget/RecoveryCopy.h"
#include "support/FileSizeLimit.h"
#include "support/WizardFixture.h"
#include "wizard/RecoveryKeeper.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTableView>
#include <QTest>

namespace {

const QString kRestoreQuestion =
    QStringLiteral("Dawnpath closed without saving your last changes. Restore them?");
const QString kKeepBudgetQuestion =
    QStringLiteral("Data has already been entered for this Budget !\nDo you want to keep it ?");
// Where FixedClock's moment sets a copy aside.
const QString kSetAside = QStringLiteral("FCDPbudget.dpd.recovery-2026-12-16_09-30-00");

class RecoveryTest : public WizardTest {
public:
    // The copy of the saved budget with Rent raised to 1300 and a new last name.
    static QByteArray changedCopy() {
        QByteArray budget = savedBudget();
        budget.replace("Rent,Monthly,Housing,1200", "Rent,Monthly,Housing,1300");
        budget.replace("H,Citizen,", "H,Changed,");
        return "V,1\r\n" + budget + "E\r\n";
    }

protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    bool exists(const QString& name) const { return QFileInfo(path(name)).isFile(); }

    // The budget the recovery copy holds, or its problem.
    RecoveryCopy::Read readCopy(BudgetDetails& details, BudgetSheet& sheet) const {
        return RecoveryCopy::read(path(DataFileNames::kRecovery), sheet, details);
    }
    QString copiedLastName() const {
        BudgetDetails details;
        BudgetSheet sheet;
        return readCopy(details, sheet).problem == RecoveryCopy::Problem::None
                   ? details.lastName
                   : QStringLiteral("<no copy>");
    }

    // Copies are written as soon as the event loop runs after a change.
    void writeCopiesAtOnce() const { wizard->recovery()->setDelays(0, 0); }
    bool waitForCopy(const QString& lastName) const {
        return QTest::qWaitFor([&] { return copiedLastName() == lastName; }, 5000);
    }
    bool waitForNoCopy() const {
        return QTest::qWaitFor([&] { return !exists(DataFileNames::kRecovery); }, 5000);
    }
    void setCell(const char* grid, int row, int column, const QString& text) {
        auto* view = child<QTableView>(QString::fromLatin1(grid));
        view->model()->setData(view->model()->index(row, column), text);
    }
};

// --- start-up with a recovery copy ---------------------------------------

struct StartCase {
    const char* name;
    QByteArray copy;
    QList<MessageAnswer> answers;
    // What is shown before the keep-the-budget question, if it is asked.
    const char* firstMessage;
    MessageKind firstKind;
    bool restored;
};

class RecoveryStartTest : public RecoveryTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RecoveryStartTest, IsOfferedBeforeTheKeepQuestionAndNeverLost) {
    const StartCase& c = GetParam();
    writeCatalogue();
    writeLinks();
    writeBudget();
    dir.write(DataFileNames::kRecovery, c.copy);
    for (const MessageAnswer answer : c.answers) {
        messages.queueAnswer(answer);
    }
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();

    const QList<RecordingMessages::Shown>& shown = messages.shown();
    ASSERT_EQ(shown.size(), c.restored ? 1 : 2);
    EXPECT_TRUE(shown[0].text.startsWith(QString::fromLatin1(c.firstMessage)))
        << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].kind, c.firstKind);
    if (!c.restored) {
        EXPECT_EQ(shown[1].text, kKeepBudgetQuestion);
    }
    EXPECT_EQ(messages.unusedAnswers(), 0u);

    // Restored: the copy is read as a kept budget, and stays until the save.
    // Declined or unusable: it is set aside, whole, and the saved budget kept.
    EXPECT_FALSE(wizard->isNewBudget());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("rgtype"))->isEnabled());
    EXPECT_EQ(wizard->details().lastName,
              c.restored ? QStringLiteral("Changed") : QStringLiteral("Citizen"));
    EXPECT_EQ(wizard->sheet().section(SectionId::Expense).cell(1, Column::Amount),
              c.restored ? QStringLiteral("1300") : QStringLiteral("1200"));
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For: Ann and Bob"));
    EXPECT_EQ(dir.read(DataFileNames::kBudget), savedBudget());
    EXPECT_EQ(exists(DataFileNames::kRecovery), c.restored);
    EXPECT_EQ(exists(kSetAside), !c.restored);
    if (!c.restored) {
        EXPECT_EQ(dir.read(kSetAside), c.copy);
    }
    // A copy that cannot be restored is reported with where it went.
    EXPECT_EQ(shown[0].text.contains(QStringLiteral("It has been set aside as \"") + kSetAside +
                                     QStringLiteral("\".")),
              shown[0].text != kRestoreQuestion);

    // The closing save writes what the wizard holds, keeps the file it
    // replaces, and removes the copy.
    messages.clear();
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(exists(DataFileNames::kRecovery));
    EXPECT_EQ(dir.read(DataFileNames::kBudget).contains("Housing,1300"), c.restored);
    EXPECT_EQ(dir.read(DataFileNames::kBudgetBackup), savedBudget());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RecoveryStartTest,
    ::testing::Values(
        StartCase{"Yes",
                  RecoveryTest::changedCopy(),
                  {MessageAnswer::Yes},
                  "Dawnpath closed without saving your last changes. Restore them?",
                  MessageKind::Warning,
                  true},
        StartCase{"No",
                  RecoveryTest::changedCopy(),
                  {MessageAnswer::No, MessageAnswer::Yes},
                  "Dawnpath closed without saving your last changes. Restore them?",
                  MessageKind::Warning,
                  false},
        StartCase{"Damaged",
                  RecoveryTest::changedCopy().chopped(3),
                  {MessageAnswer::Ok, MessageAnswer::Yes},
                  "The recovery copy of your last changes is damaged and cannot be restored.",
                  MessageKind::Warning,
                  false},
        StartCase{"NewerFormat",
                  "V,2\r\nH,Changed,Ann,Monthly,1,0,,,\r\nE\r\n",
                  {MessageAnswer::Ok, MessageAnswer::Yes},
                  "The recovery copy of your last changes was written by a newer version of "
                  "Dawnpath and cannot be restored here.",
                  MessageKind::Warning,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, StartUpQuestionsKeepTheirOrderAfterTheWelcomeWindow) {
    writeCatalogue();
    writeLinks();
    dir.write(DataFileNames::kRecovery, changedCopy());
    messages.queueAnswer(MessageAnswer::No);
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();
    // No saved budget: declining the copy starts a new budget, asking nothing more.
    ASSERT_EQ(messages.texts(), QStringList{kRestoreQuestion});
    EXPECT_TRUE(wizard->isNewBudget());
    EXPECT_EQ(driver->handled(), QStringList{QStringLiteral("loadingform")});
    EXPECT_EQ(dir.read(kSetAside), changedCopy());
}

// --- the copy follows the changes ----------------------------------------

TEST_F(RecoveryTest, CopyFollowsEveryKindOfChangeUntilTheClosingSave) {
    startNewBudget();
    writeCopiesAtOnce();
    QTest::qWait(20);
    EXPECT_FALSE(exists(DataFileNames::kRecovery)) << "nothing has been typed";

    fillBasicDetails();
    ASSERT_TRUE(waitForCopy(QStringLiteral("Citizen")));
    // The rows laid out by the first Next.
    pressNext();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            BudgetDetails details;
            BudgetSheet sheet;
            readCopy(details, sheet);
            return sheet.section(SectionId::Income).cell(0, Column::Description) ==
                   QStringLiteral("Family allowance");
        },
        5000));
    // A cell.
    setCell("gridincome", 0, Column::Amount, QStringLiteral("75"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            BudgetDetails details;
            BudgetSheet sheet;
            readCopy(details, sheet);
            return sheet.section(SectionId::Income).cell(0, Column::Amount) == QStringLiteral("75");
        },
        5000));
    // The partner's details, also before OK: the dialog holds them for the run.
    partner->findChild<QLineEdit*>(QStringLiteral("edfirst"))->setText(QStringLiteral("Bob"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            BudgetDetails details;
            BudgetSheet sheet;
            readCopy(details, sheet);
            return details.partnerFirstName == QStringLiteral("Bob");
        },
        5000));

    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(exists(DataFileNames::kRecovery));
    BudgetSheet saved;
    BudgetDetails savedDetails;
    ASSERT_EQ(readBudgetFile(path(DataFileNames::kBudget), saved, savedDetails), QString());
    EXPECT_EQ(savedDetails.partnerFirstName, QStringLiteral("Bob"));
    EXPECT_EQ(saved.section(SectionId::Income).cell(0, Column::Amount), QStringLiteral("75"));
}

TEST_F(RecoveryTest, ChangesTakenBackRemoveTheCopy) {
    startKeptBudget();
    writeCopiesAtOnce();
    type(QStringLiteral("edlast"), QStringLiteral("Smith"));
    ASSERT_TRUE(waitForCopy(QStringLiteral("Smith")));
    type(QStringLiteral("edlast"), QStringLiteral("Citizen"));
    // The budget is the saved one again: an older copy would offer changes
    // the user has taken back.
    EXPECT_TRUE(waitForNoCopy());

    // Undone and done again, as typed.
    const auto copiedRent = [this] {
        BudgetDetails details;
        BudgetSheet sheet;
        readCopy(details, sheet);
        const BudgetSection& expense = sheet.section(SectionId::Expense);
        return expense.rowCount() > 1 ? expense.cell(1, Column::Amount) : QString();
    };
    setCell("gridexpenses", 1, Column::Amount, QStringLiteral("1300"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return copiedRent() == QStringLiteral("1300"); }, 5000));
    child<QAction>(QStringLiteral("undo"))->trigger();
    EXPECT_TRUE(waitForNoCopy());
    child<QAction>(QStringLiteral("redo"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return copiedRent() == QStringLiteral("1300"); }, 5000));
}

TEST_F(RecoveryTest, ChangesThatGoOnAreCopiedWithoutAPause) {
    startKeptBudget();
    // A pause that never comes; the longest wait still brings the copy up to date.
    wizard->recovery()->setDelays(3600 * 1000, 0);
    type(QStringLiteral("edlast"), QStringLiteral("Smith"));
    EXPECT_TRUE(waitForCopy(QStringLiteral("Smith")));
}

TEST_F(RecoveryTest, CopyThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    startKeptBudget();
    messages.clear();
    // A folder where the copy should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir(DataFileNames::kRecovery));
    wizard->recovery()->setDelays(0, 10);
    type(QStringLiteral("edlast"), QStringLiteral("Smith"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown().isEmpty(); }, 5000));
    type(QStringLiteral("edfirst"), QStringLiteral("Jo"));
    QTest::qWait(50);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(
        QStringLiteral("Your changes are not being protected")));
    EXPECT_TRUE(wizard->isVisible());

    // Tried again without another change.
    ASSERT_TRUE(QDir(dir.path()).rmdir(DataFileNames::kRecovery));
    EXPECT_TRUE(waitForCopy(QStringLiteral("Smith")));
    EXPECT_EQ(messages.shown().size(), 1);
}

// --- a closing save that keeps failing ------------------------------------

struct FailCase {
    const char* name;
    bool change;
    bool copyWritable;
    MessageAnswer answer;
    const char* lost;
};

class FailingSaveTest : public RecoveryTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailingSaveTest, SaysWhatIsLostAndMayCloseWithoutSaving) {
    const FailCase& c = GetParam();
    startKeptBudget();
    if (!c.copyWritable) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(DataFileNames::kRecovery));
    }
    if (c.change) {
        if (c.copyWritable) {
            writeCopiesAtOnce();
        }
        type(QStringLiteral("edlast"), QStringLiteral("Smith"));
        if (c.copyWritable) {
            ASSERT_TRUE(waitForCopy(QStringLiteral("Smith")));
        }
    }
    int closedSignals = 0;
    QObject::connect(wizard.get(), &Tfrmmain::closed, [&closedSignals] { ++closedSignals; });
    messages.clear();
    messages.queueAnswer(MessageAnswer::Ok); // the reminder
    messages.queueAnswer(c.answer);
    {
        // A full disk makes the save fail at keeping the file it replaces;
        // the budget file stays.
        const FileSizeLimit full(64);
        wizard->close();
    }

    // The reminder, then the one question: no separate word about the copy.
    ASSERT_EQ(messages.shown().size(), 2);
    const RecordingMessages::Shown& asked = messages.shown()[1];
    EXPECT_EQ(asked.kind, MessageKind::Error);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(asked.text.contains(DataFileNames::kBudgetBackup)) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(QString::fromLatin1(c.lost))) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.endsWith(QStringLiteral("Close without saving?")));

    const bool closes = c.answer == MessageAnswer::Yes;
    EXPECT_EQ(wizard->isVisible(), !closes);
    EXPECT_EQ(closedSignals, closes ? 1 : 0);
    EXPECT_EQ(dir.read(DataFileNames::kBudget), savedBudget());
    EXPECT_EQ(copiedLastName(),
              c.change && c.copyWritable ? QStringLiteral("Smith") : QStringLiteral("<no copy>"));
    if (closes) {
        return;
    }
    // The way out once the obstacle has gone: a save like any other.
    QDir(dir.path()).rmdir(DataFileNames::kRecovery);
    messages.clear();
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(closedSignals, 1);
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_FALSE(exists(DataFileNames::kRecovery));
    EXPECT_EQ(dir.read(DataFileNames::kBudgetBackup), savedBudget());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailingSaveTest,
    ::testing::Values(
        FailCase{"StayOpen", true, true, MessageAnswer::No,
                 "your changes are kept in the recovery copy \"FCDPbudget.dpd.recovery\""},
        FailCase{"CloseKeepingTheCopy", true, true, MessageAnswer::Yes,
                 "your changes are kept in the recovery copy \"FCDPbudget.dpd.recovery\""},
        FailCase{"CloseLosingTheChanges", true, false, MessageAnswer::Yes,
                 "the changes you made since Dawnpath started are lost"},
        FailCase{"CloseWithNothingChanged", false, true, MessageAnswer::Yes, "loses nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- saved budgets that read wrongly --------------------------------------

QByteArray utf16(const QByteArray& text, QStringEncoder::Encoding encoding, const char* mark) {
    QStringEncoder encoder(encoding);
    return QByteArray(mark) + QByteArray(encoder.encode(QString::fromUtf8(text)));
}

TEST_F(RecoveryTest, Utf16BudgetReadsAsWhatItHoldsAndIsKeptAtTheSave) {
    for (const QByteArray& file : {utf16(savedBudget(), QStringEncoder::Utf16LE, "\xFF\xFE"),
                                   utf16(savedBudget(), QStringEncoder::Utf16BE, "\xFE\xFF")}) {
        SCOPED_TRACE(file.left(2).toHex().toStdString());
        messages.clear();
        startKeptBudget(file);
        EXPECT_EQ(messages.shown().size(), 1); // the keep question alone
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("edlast"))->text(), QStringLiteral("Citizen"));
        EXPECT_EQ(wizard->sheet().section(SectionId::Expense).rowCount(), 2);
        wizard->close();
        EXPECT_EQ(dir.read(DataFileNames::kBudget).left(12), QByteArray("H,Citizen,An"));
        EXPECT_EQ(dir.read(DataFileNames::kBudgetBackup), file);
        QFile::remove(path(DataFileNames::kBudgetBackup));
    }
}

TEST_F(RecoveryTest, SavedBudgetWithoutDetailsIsNotShownAsTheUsers) {
    const QByteArray rowsOnly("R,Income,Gift,Annually,Other,10\r\n");
    startKeptBudget(rowsOnly);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Error);
    EXPECT_TRUE(
        messages.shown()[1].text.startsWith(QStringLiteral("The saved budget could not be read: ")))
        << messages.shown()[1].text.toStdString();
    // The wizard goes on; the file is kept when the close saves over it.
    EXPECT_TRUE(wizard->isVisible());
    wizard->close();
    EXPECT_EQ(dir.read(DataFileNames::kBudgetBackup), rowsOnly);
}

} // namespace
