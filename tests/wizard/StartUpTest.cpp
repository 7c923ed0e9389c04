// The wizard's first showing: the file checks, the welcome window, the
// question about the saved budget, and what a kept or a new budget looks like.
#include "budget/DataFileNames.h"
#include "support/WizardFixture.h"
#include "wizard/Tfrmmain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Compared whole against the first message shown whenever a saved budget is found, so any change
// to its wording or spacing fails the keep tests.
const char* const kKeepQuestion = "Data has already been entered for this Budget !\n"
                                  "Do you want to keep it ?";
// Shown only after No to the keep question; Yes here starts a new budget, while No leaves the
// saved one kept.
const char* const kClearQuestion =
    "Are you sure ? If you select Yes then ALL the data will be cleared !";

} // namespace

// With the catalogue and links present but no budget file, start shows no message, and the queued
// click on the welcome window's pbnext is the only thing the driver handles.
TEST_F(WizardTest, FirstStartWithoutBudgetFileAsksNothingAndWaitsForNext) {
    writeCatalogue();
    writeLinks();
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();

    EXPECT_EQ(driver->handled(), QStringList{QStringLiteral("loadingform")});
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(wizard->isNewBudget());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("rgtype"))->isEnabled());
    EXPECT_EQ(wizard->sheet().section(SectionId::Income).rowCount(), 1);
    // Before the first Next only the first page's tab can be reached, so the user cannot skip the
    // basic details.
    auto* pages = child<QTabWidget>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->isTabVisible(i), i == 0) << i;
    }
    EXPECT_EQ(step(), QStringLiteral("1"));
    EXPECT_EQ(shownMemo(), QStringLiteral("Memo1"));
    // These buttons belong to later steps or the end of the wizard; only pbmortgage is offered on
    // step 1.
    for (const char* hidden : {"pbprevious", "pbfinish", "pbprint", "pbmoreinfo"}) {
        EXPECT_FALSE(shown(QString::fromLatin1(hidden))) << hidden;
    }
    EXPECT_TRUE(shown(QStringLiteral("pbmortgage")));
    EXPECT_EQ(wizard->focusWidget(), child<QLineEdit>(QStringLiteral("edlast")));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("pbmedia2"))->text(),
              QStringLiteral("See Dawnpath Plus"));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("pbmedia3"))->text(),
              QStringLiteral("Hear from our users"));

    // The first Next turns the new budget into a working one: the single empty income row is
    // replaced by the catalogue's rows, two of them in the test data, and the income categories
    // come from the catalogue too.
    fillBasicDetails();
    pressNext();
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_FALSE(wizard->isNewBudget());
    const BudgetSection& income = wizard->sheet().section(SectionId::Income);
    ASSERT_EQ(income.rowCount(), 2);
    EXPECT_EQ(income.cell(0, Column::Description), QStringLiteral("Family allowance"));
    EXPECT_EQ(wizard->categories().income,
              (QStringList{QStringLiteral("Family"), QStringLiteral("Other Income")}));
    // Savings rows take the main earner's pay frequency.
    EXPECT_EQ(wizard->sheet().section(SectionId::Savings).cell(0, Column::HowOften),
              QStringLiteral("Weekly"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// One row of the keep-question table: answers are taken in order by the questions that appear,
// questions is how many messages must be shown, and kept says whether the saved budget survives.
struct KeepCase {
    const char* name;
    QList<MessageAnswer> answers;
    int questions;
    bool kept;
};

class KeepBudgetTest : public WizardTest, public ::testing::WithParamInterface<KeepCase> {};

// Whatever is answered, the budget file on disk is only replaced by the closing save, never at
// start or at Next.
TEST_P(KeepBudgetTest, AnswersDecideAndTheFileIsReplacedOnlyAtClose) {
    const KeepCase& c = GetParam();
    writeCatalogue();
    writeLinks();
    writeBudget();
    // The questions are asked during start, so their answers must be queued before it; each
    // question takes the next one in order.
    for (MessageAnswer answer : c.answers) {
        messages.queueAnswer(answer);
    }
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();

    ASSERT_EQ(messages.shown().size(), c.questions);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.shown()[0].text, QString::fromLatin1(kKeepQuestion));
    // A second message appears only after No to the keep question, and it must default to No.
    if (c.questions == 2) {
        EXPECT_EQ(messages.shown()[1].kind, MessageKind::Confirmation);
        EXPECT_EQ(messages.shown()[1].text, QString::fromLatin1(kClearQuestion));
        // A stray Return keeps the budget.
        EXPECT_EQ(messages.shown()[1].buttons, MessageButtons::YesNoDefaultNo);
    }
    EXPECT_EQ(wizard->isNewBudget(), !c.kept);
    EXPECT_EQ(child<QWidget>(QStringLiteral("rgtype"))->isEnabled(), !c.kept);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("edlast"))->text(),
              c.kept ? QStringLiteral("Citizen") : QString());
    EXPECT_EQ(wizard->nameLine(),
              c.kept ? QStringLiteral("For: Ann and Bob") : QStringLiteral("For:"));

    // Whatever the answers, the saved file stays until the window closes.
    messages.clear();
    // Next is pressed here even for a kept budget, to show that moving on does not write the file
    // either.
    fillBasicDetails();
    pressNext();
    EXPECT_EQ(dir.read(DataFileNames::kBudget), savedBudget());
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    const QByteArray written = dir.read(DataFileNames::kBudget);
    // These rows and amounts come from the saved file, so the closing save writes them only when
    // the budget was kept; a cleared budget is written from the details and catalogue rows alone.
    EXPECT_EQ(written.contains("Family allowance,Fortnightly,Family,100"), c.kept);
    EXPECT_EQ(written.contains("Rent,Monthly,Housing,1200"), c.kept);
}

// Yes keeps the budget after one question; No then No keeps it after two; No then Yes clears it
// after two.
INSTANTIATE_TEST_SUITE_P(
    Answers, KeepBudgetTest,
    ::testing::Values(KeepCase{"Yes", {MessageAnswer::Yes}, 1, true},
                      KeepCase{"NoThenNo", {MessageAnswer::No, MessageAnswer::No}, 2, true},
                      KeepCase{"NoThenYes", {MessageAnswer::No, MessageAnswer::Yes}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// startKeptBudget answers Yes to the keep question, so each box shows what the saved file holds
// and the focus returns to the last name box.
TEST_F(WizardTest, KeptBudgetIsRestoredIntoTheBoxes) {
    startKeptBudget();

    EXPECT_EQ(child<QLineEdit>(QStringLiteral("edfirst"))->text(), QStringLiteral("Ann"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("edperpay"))->text(), QStringLiteral("2000"));
    // "monthly" in the file selects the list's "Monthly"; the label beside the
    // pay stays empty until the user picks.
    EXPECT_EQ(child<QComboBox>(QStringLiteral("cbfrequency"))->currentText(),
              QStringLiteral("Monthly"));
    EXPECT_EQ(wizard->details().payFrequency, QStringLiteral("Monthly"));
    EXPECT_TRUE(child<QLabel>(QStringLiteral("lbfrequency"))->text().isEmpty());
    EXPECT_EQ(wizard->details().partnerFirstName, QStringLiteral("Bob"));
    EXPECT_EQ(wizard->details().partnerPayFrequency, QStringLiteral("Weekly"));
    EXPECT_EQ(wizard->sheet().section(SectionId::Expense).rowCount(), 2);
    EXPECT_EQ(wizard->categories().expense,
              (QStringList{QStringLiteral("Food"), QStringLiteral("Housing")}));
    EXPECT_EQ(wizard->focusWidget(), child<QLineEdit>(QStringLiteral("edlast")));
}

// The dollar sign makes one expense amount invalid, which recalculation reports with a plain
// message right after the keep question.
TEST_F(WizardTest, KeptBudgetIsRecalculatedAtStartAndAtEveryNext) {
    QByteArray budget = savedBudget();
    budget.replace("Groceries,Weekly,Food,150", "Groceries,Weekly,Food,$150");
    startKeptBudget(budget);

    const QString invalid = QStringLiteral("One or more Expense entries have invalid amounts");
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Plain);
    EXPECT_EQ(messages.shown()[1].text, invalid);

    // Next recalculates (the message again) and still moves on; nothing is
    // loaded from the catalogue.
    messages.clear();
    // A kept budget still recalculates at Next, but its rows are not replaced: income stays at the
    // saved file's single row.
    pressNext();
    ASSERT_EQ(messages.texts(), QStringList{invalid});
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(wizard->sheet().section(SectionId::Income).rowCount(), 1);
}

// Replacing the 5 with 0 in the Car row turns the recalculation message into an error, and unlike
// a plain message an error keeps Next on the first page.
TEST_F(WizardTest, RecalculationErrorStopsNext) {
    QByteArray budget = savedBudget();
    budget.replace("Car,5,Housing", "Car,0,Housing");
    startKeptBudget(budget);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Error);

    messages.clear();
    pressNext();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(position(), 0);
}

// Which data files are written before start, and the exact error expected when one is left out.
struct MissingCase {
    const char* name;
    bool catalogue;
    bool links;
    const char* message;
};

class MissingFileTest : public WizardTest, public ::testing::WithParamInterface<MissingCase> {};

// Without its data files the wizard ends during start with exit code 1, before the welcome window
// is handled, and the saved budget is left as it was.
TEST_P(MissingFileTest, SaysSoAndEndsWithoutTouchingTheBudget) {
    const MissingCase& c = GetParam();
    if (c.catalogue) {
        writeCatalogue();
    }
    if (c.links) {
        writeLinks();
    }
    writeBudget();
    start();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.shown()[0].text, QString::fromLatin1(c.message));
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->exitCode(), 1);
    EXPECT_TRUE(driver->handled().isEmpty());
    EXPECT_EQ(dir.read(DataFileNames::kBudget), savedBudget());
}

// The Both case expects only the catalogue's message, so the catalogue is checked first and the
// first missing file ends the start.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingFileTest,
    ::testing::Values(
        MissingCase{"Catalogue", false, true,
                    "The file FCDPregular.dpd could not be found in the current directory.\n"
                    "Please locate the file and place in the same directory as this program.\n"
                    "\nThe program cannot continue."},
        MissingCase{"Links", true, false,
                    "The file FCDPweb.dpd could not be found in the current directory.\n"
                    "Please locate the file and place in the same directory as this program.\n"
                    "\nThe program cannot continue."},
        MissingCase{"Both", false, false,
                    "The file FCDPregular.dpd could not be found in the current directory.\n"
                    "Please locate the file and place in the same directory as this program.\n"
                    "\nThe program cannot continue."}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the catalogue and the budget are renamed; the links file keeps its usual name, so a mix of
// cases must also be found.
TEST_F(WizardTest, DataFileNamesMatchInAnyLetterCase) {
    writeCatalogue();
    writeLinks();
    writeBudget();
    QDir data(dir.path());
    data.rename(DataFileNames::kCatalogue, QStringLiteral("fcdpregular.DPD"));
    data.rename(DataFileNames::kBudget, QStringLiteral("fcdpbudget.dpd"));
    messages.queueAnswer(MessageAnswer::Yes);
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();

    // The budget was found and kept under its lowercase name, as the restored last name shows.
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->details().lastName, QStringLiteral("Citizen"));
    wizard->close();
    // The budget is written back under the name it was found by.
    EXPECT_FALSE(QFile::exists(dir.filePath(DataFileNames::kBudget)));
    EXPECT_TRUE(dir.read(QStringLiteral("fcdpbudget.dpd")).startsWith("H,Citizen,Ann,Monthly"));
}

// The files shipped with the program must load without any message and give every section more
// than one row and some categories after the first Next.
TEST_F(WizardTest, StartsWithTheShippedDataFiles) {
    dir.copyShipped(DataFileNames::kCatalogue);
    dir.copyShipped(DataFileNames::kLinks);
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(wizard->links().web[0].isEmpty());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("pbmedia2"))->text().isEmpty());

    fillBasicDetails();
    pressNext();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(position(), 1);
    for (SectionId id : kSections) {
        EXPECT_GT(wizard->sheet().section(id).rowCount(), 1) << sectionInfo(id).word.toStdString();
        EXPECT_FALSE(wizard->categories().forSection(id).isEmpty());
    }
}

// The catalogue is present and valid, so the failure can only come from reading the links file,
// and the program must still end without writing the budget.
TEST_F(WizardTest, AnUnreadableLinksFileEndsTheProgramWithoutTouchingTheBudget) {
    writeCatalogue();
    writeBudget();
    // A file that is there but fails when read, whoever runs the test: the
    // process's own memory, whose first page is never mapped.
    const QString failing = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(failing).isFile()) {
        GTEST_SKIP() << "no file here that fails when read";
    }
    // A symbolic link under the links file's name makes the name check pass while the read itself
    // fails.
    ASSERT_TRUE(QFile::link(failing, QDir(dir.path()).filePath(DataFileNames::kLinks)));
    start();

    // Exactly one error is shown, starting with "Cannot read file", followed by exit code 1 with
    // no window handled.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Cannot read file")))
        << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->exitCode(), 1);
    EXPECT_TRUE(driver->handled().isEmpty());
    EXPECT_EQ(dir.read(DataFileNames::kBudget), savedBudget());
}
