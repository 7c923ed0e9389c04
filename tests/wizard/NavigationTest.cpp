// Moving between the pages: Next, Previous, the tabs, the one move of the
// Summary page, the step numbers and guidance texts, and closing.
#include "budget/DataFileNames.h"
#include "support/Wheel.h"
#include "support/WizardFixture.h"
#include "wizard/Tfrmmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// The whole text the close reminder must show; CloseTest compares the message against it exactly,
// so a change of wording in the wizard has to be made here as well.
const char* const kReminder = "You have not yet completed Fiscora - Dawnpath\n\n"
                              "The data you have already entered will be saved.\n\n"
                              "You can return to Dawnpath and complete it at any time.";

// Both helpers look the page control up by its object name on each call, so they always act on the
// window the fixture built for the running test.
class NavigationTest : public WizardTest {
protected:
    // Lists every page's object name in tab order, hidden ones included, so a test can see where
    // the Summary page (TabSheet4) ended up after its move.
    QStringList pageOrder() const {
        auto* pages = window().findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QStringList names;
        for (int i = 0; i < pages->count(); ++i) {
            names << pages->widget(i)->objectName();
        }
        return names;
    }
    // Clicks the centre of the tab's rectangle with a real mouse event, so the tab bar's own
    // handling runs as it would for a user, rather than setting the index directly.
    void clickTab(int index) {
        auto* bar = window().findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

// What the window shows on each page as Next walks through the wizard.
struct PageView {
    // Object name of the page expected to be current after this Next.
    const char* page;
    // Index of the current page; after the move TabSheet4 is at 5, not at its first place of 3.
    int position;
    // The step number the window shows, which can differ from position + 1 once the Summary has
    // moved.
    const char* step;
    // Object name of the guidance memo expected to be visible.
    const char* memo;
    // Whether "< Previous", the finish button, Print and More information are each shown.
    bool previous, finish, print, moreInfo;
};

} // namespace

// Next walks the pages, moves the Summary page once, and on the last page finishes and saves.
TEST_F(NavigationTest, NextWalksThePagesAndMovesTheSummaryOnce) {
    startNewBudget();
    fillBasicDetails();
    // One row per press of Next; rows three and six trace the move: TabSheet4 is first reached at
    // position 3 with step "4", then after TabSheet6 it comes again at position 5 with step "6",
    // Memo8 and Print, because the move put TabSheet4 after TabSheet6, which drops to index 4.
    const PageView walk[] = {
        {"TabSheet2", 1, "2", "Memo2", true, true, false, false},
        {"TabSheet3", 2, "3", "Memo3", true, true, false, false},
        {"TabSheet4", 3, "4", "Memo4", true, true, false, false},
        {"TabSheet5", 4, "5", "Memo5", true, true, false, false},
        {"TabSheet6", 5, "6", "Memo6", true, true, false, false},
        {"TabSheet4", 5, "6", "Memo8", true, true, true, false},
        {"TabSheet7", 6, "7", "Memo7", true, false, false, true},
    };
    for (const PageView& view : walk) {
        // Labels any failure with the row's page and position, since several rows share a page
        // name.
        SCOPED_TRACE(std::string(view.page) + " at " + std::to_string(view.position));
        pressNext();
        EXPECT_EQ(currentPage()->objectName(), QString::fromLatin1(view.page));
        EXPECT_EQ(position(), view.position);
        EXPECT_EQ(step(), QString::fromLatin1(view.step));
        EXPECT_EQ(shownMemo(), QString::fromLatin1(view.memo));
        EXPECT_EQ(shown(QStringLiteral("pbprevious")), view.previous);
        EXPECT_EQ(shown(QStringLiteral("pbfinish")), view.finish);
        EXPECT_EQ(shown(QStringLiteral("pbprint")), view.print);
        EXPECT_EQ(shown(QStringLiteral("pbmoreinfo")), view.moreInfo);
    }
    // The order left behind by the walk: TabSheet4 now sits between TabSheet6 and TabSheet7.
    EXPECT_EQ(pageOrder(), (QStringList{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet5",
                                        "TabSheet6", "TabSheet4", "TabSheet7"}));
    // A full walk with complete details asks and warns nothing.
    EXPECT_TRUE(messages.shown().isEmpty());

    // Next on the last page: the closing window, then the wizard closes and
    // saves without the reminder.
    driver->click(QStringLiteral("frmfinal"), QStringLiteral("pbnext"));
    // The driver was told just before to press pbnext on frmfinal, so the closing window is
    // answered as soon as it appears.
    pressNext();
    // Confirms that the closing window was the last window the driver handled.
    EXPECT_EQ(driver->handled().last(), QStringLiteral("frmfinal"));
    EXPECT_TRUE(wizard->isCompleted());
    EXPECT_FALSE(wizard->isVisible());
    // No reminder: finishing from the last page counts as completed.
    EXPECT_TRUE(messages.shown().isEmpty());
    // The header row as fillBasicDetails leaves it, with budget type 0 and three empty fields.
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Citizen,Ann,Weekly,500,0,,,\r\n"));
}

// Previous steps back one page at a time in the moved order and hides nothing.
TEST_F(NavigationTest, PreviousSkipsNothingAndFollowsTheMovedOrder) {
    startNewBudget();
    fillBasicDetails();
    // Six presses reach the moved Summary at position 5, as the walk above shows.
    for (int i = 0; i < 6; ++i) {
        pressNext();
    }
    ASSERT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet4"));
    // From TabSheet4 at position 5 each Previous lowers the position by one: TabSheet6 at 4,
    // TabSheet5 at 3, and so on down to TabSheet1 at 0, with step equal to position + 1.
    const QStringList back = {"TabSheet6", "TabSheet5", "TabSheet3", "TabSheet2", "TabSheet1"};
    const QStringList steps = {"5", "4", "3", "2", "1"};
    for (int i = 0; i < back.size(); ++i) {
        clickButton(QStringLiteral("pbprevious"));
        EXPECT_EQ(currentPage()->objectName(), back[i]);
        EXPECT_EQ(step(), steps[i]);
    }
    // On the first page there is no "< Previous".
    EXPECT_FALSE(shown(QStringLiteral("pbprevious")));
    EXPECT_TRUE(shown(QStringLiteral("pbfinish")));

    // Forward again: the Summary is not moved a second time.
    for (int i = 0; i < 5; ++i) {
        // Five presses from position 0 reach position 5 again.
        pressNext();
    }
    // The Summary stays at 5 with Memo8 and Print, the same view the first visit after the move
    // gave.
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet4"));
    EXPECT_EQ(position(), 5);
    EXPECT_EQ(shownMemo(), QStringLiteral("Memo8"));
    EXPECT_TRUE(shown(QStringLiteral("pbprint")));
}

// The first Next loads the rows for the chosen type even when the details check then stops it.
TEST_F(NavigationTest, IncompleteBasicDetailsStopsNextButTheRowsAreLoaded) {
    startNewBudget();
    // Only the last name is filled, so the check fails.
    type(QStringLiteral("edlast"), QStringLiteral("Citizen"));
    pressNext();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("You must enter something into all of the fields on this page before "
                             "continuing"));
    // The page stays on Basic Details, yet the budget is no longer new and the personal rows are
    // in the sheet.
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(wizard->isNewBudget());
    EXPECT_EQ(wizard->sheet().section(SectionId::Income).cell(0, Column::Description),
              QStringLiteral("Family allowance"));

    // The rows are laid out for this budget type: the choice is closed, so the
    // type saved is the one the rows belong to.
    EXPECT_FALSE(child<QWidget>(QStringLiteral("rgtype"))->isEnabled());
    // Both the type choice and its label are disabled once the rows are loaded.
    EXPECT_FALSE(child<QWidget>(QStringLiteral("lbtype"))->isEnabled());
    // A click on the disabled business option changes nothing: the type stays 0, the one the rows
    // were laid out for.
    QTest::mouseClick(child<QRadioButton>(QStringLiteral("rgtypeSmallBusiness")), Qt::LeftButton);
    EXPECT_EQ(wizard->details().budgetType, 0);
    messages.clear();
    // Completing the details lets the same Next move on without any message, and the rows are
    // neither reloaded nor replaced.
    fillBasicDetails();
    pressNext();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(wizard->sheet().section(SectionId::Income).cell(0, Column::Description),
              QStringLiteral("Family allowance"));
    EXPECT_EQ(wizard->categories().income,
              (QStringList{QStringLiteral("Family"), QStringLiteral("Other Income")}));
}

// A type chosen before the first successful Next decides which rows and categories are loaded.
TEST_F(NavigationTest, BudgetTypeAtTheFirstNextChoosesTheRows) {
    startNewBudget();
    QTest::mouseClick(child<QRadioButton>(QStringLiteral("rgtypeSmallBusiness")), Qt::LeftButton);
    fillBasicDetails();
    pressNext();
    EXPECT_EQ(wizard->sheet().section(SectionId::Income).cell(0, Column::Description),
              QStringLiteral("Sales"));
    EXPECT_EQ(wizard->categories().expense,
              (QStringList{QStringLiteral("Stock"), QStringLiteral("Housing")}));

    // Going back cannot turn a business budget into a personal one.
    clickTab(0);
    // Choosing Personal after going back has no effect: the sixth header field is still saved as
    // 1.
    QTest::mouseClick(child<QRadioButton>(QStringLiteral("rgtypePersonal")), Qt::LeftButton);
    wizard->close();
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Citizen,Ann,Weekly,500,1,"));
}

// A catalogue that fails to read stops the first Next with an error and leaves the budget new, so
// the next press tries again.
TEST_F(NavigationTest, CatalogueThatCannotBeReadKeepsTheNewBudgetOnBasicDetails) {
    startNewBudget();
    // Replaces the catalogue on disk after the start with a row the reader rejects.
    dir.write(DataFileNames::kCatalogue, "R,1,Long Term,Car,,Housing,,sixty\r\n");
    fillBasicDetails();
    pressNext();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(wizard->isNewBudget());

    // Mended, the next press loads it afresh and moves on.
    writeCatalogue();
    messages.clear();
    // The catalogue is read again from disk on this press, so the mended file is the one loaded.
    pressNext();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(position(), 1);
    // The first long-term row takes its HowOften from the mended catalogue written by
    // writeCatalogue.
    EXPECT_EQ(wizard->sheet().section(SectionId::LongTerm).cell(0, Column::HowOften),
              QStringLiteral("5"));
}

// Clicking shown tabs moves freely; the completeness check belongs only to Next on Basic Details.
TEST_F(NavigationTest, ShownTabsCanBeClickedAndOnlyNextOnBasicDetailsChecks) {
    startNewBudget();
    fillBasicDetails();
    pressNext();
    pressNext();
    ASSERT_EQ(position(), 2);

    clickTab(0);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(step(), QStringLiteral("1"));
    EXPECT_EQ(shownMemo(), QStringLiteral("Memo1"));
    EXPECT_FALSE(shown(QStringLiteral("pbprevious")));
    // Empties the last name while on Basic Details.
    type(QStringLiteral("edlast"), QString());

    // Next pressed from page 2 moves on to TabSheet4 without any message, although Basic Details
    // is now incomplete.
    clickTab(2);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(step(), QStringLiteral("3"));
    pressNext();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet4"));
}

// Keys, the wheel and the tab bar's own keys once reached pages whose tabs
// were hidden, where typed entries were lost and the wizard could be finished
// with empty details.
TEST_F(NavigationTest, HiddenPagesCannotBeReachedByKeysOrTheWheel) {
    // Every way of switching pages must end on a visible tab.
    startNewBudget();
    auto* pages = window().findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QTabBar* bar = pages->tabBar();
    // Each group starts from the same page: Ctrl+Tab and Ctrl+Shift+Tab from a line edit, the tab
    // bar's arrow, End and Home keys, then wheel turns over the current tab; after every step the
    // current index must be a visible tab.
    const auto tryAll = [&](const char* where) {
        SCOPED_TRACE(where);
        const int start = position();
        auto* box = child<QLineEdit>(QStringLiteral("edlast"));
        box->setFocus(Qt::OtherFocusReason);
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                      Qt::ControlModifier | Qt::ShiftModifier}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            EXPECT_TRUE(pages->isTabVisible(position())) << position();
        }
        pages->setCurrentIndex(start);
        bar->setFocus(Qt::OtherFocusReason);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(bar, key);
            EXPECT_TRUE(pages->isTabVisible(position())) << position();
        }
        pages->setCurrentIndex(start);
        // Three notches back and three forward; 120 is one notch in Qt's wheel units.
        for (const int delta : {-120, -120, -120, 120, 120, 120}) {
            turnWheel(&window(), bar->mapTo(&window(), bar->tabRect(start).center()), delta);
            EXPECT_TRUE(pages->isTabVisible(position())) << position();
        }
    };
    tryAll("only Basic Details shown");
    // With only Basic Details shown, nothing may leave it.
    EXPECT_EQ(position(), 0);

    fillBasicDetails();
    pressNext();
    pressNext();
    ASSERT_EQ(position(), 2);
    tryAll("three pages shown");
    // With three pages shown, nothing may reach a page past them.
    EXPECT_LE(position(), 2);
}

// Alt+Right and Alt+Left press "Next >" and "< Previous": the same checks,
// the same hidden pages, and the cell being typed into is kept.
TEST_F(NavigationTest, AltArrowsPressNextAndPreviousWithTheirChecks) {
    // Alt+Left and Alt+Right are sent to whichever widget holds the focus, as a user's keys would
    // be.
    startNewBudget();
    const auto key = [](Qt::Key arrow) {
        QTest::keyClick(QApplication::focusWidget(), arrow, Qt::AltModifier);
    };
    auto* pages = window().findChild<QTabWidget*>(QStringLiteral("PageControl1"));

    child<QLineEdit>(QStringLiteral("edlast"))->setFocus(Qt::OtherFocusReason);
    // Alt+Left on the first page does nothing; Alt+Right runs the same check as Next, so exactly
    // one message appears.
    key(Qt::Key_Left); // no "< Previous" on the first page
    key(Qt::Key_Right);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("You must enter something into all of the fields on "
                                         "this page before continuing")});

    fillBasicDetails();
    child<QLineEdit>(QStringLiteral("edperpay"))->setFocus(Qt::OtherFocusReason);
    // Two presses reach TabSheet3, and the pages after it stay hidden, as they would after two
    // presses of Next.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet3"));
    for (int later = 3; later < pages->count(); ++later) {
        EXPECT_FALSE(pages->isTabVisible(later)) << later;
    }

    auto* grid = child<QTableView>(QStringLiteral("gridexpenses"));
    grid->setFocus(Qt::OtherFocusReason);
    // Column 2 of the first expense row is the cell being edited.
    grid->setCurrentIndex(grid->model()->index(0, 2));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("175"));
    // Alt+Right commits the open editor into the sheet before moving, so "175" is kept.
    key(Qt::Key_Right);
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet4"));
    EXPECT_EQ(wizard->sheet().section(SectionId::Expense).cell(0, 2), QStringLiteral("175"));

    // Going back two pages shows no new message: Previous runs no check.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(messages.shown().size(), 1);
}

// A close path: the close box when false, the finish button when true.
struct CloseCase {
    const char* name;
    bool byButton;
};

class CloseTest : public NavigationTest, public ::testing::WithParamInterface<CloseCase> {};

// Either way of closing shows the reminder once, hides the window and saves the budget with its
// loaded rows.
TEST_P(CloseTest, RemindsAndSaves) {
    startNewBudget();
    fillBasicDetails();
    pressNext();
    if (GetParam().byButton) {
        clickButton(QStringLiteral("pbfinish"));
    } else {
        wizard->close();
    }
    EXPECT_FALSE(wizard->isVisible());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.shown()[0].text, QString::fromLatin1(kReminder));
    const QByteArray saved = dir.read(DataFileNames::kBudget);
    EXPECT_TRUE(saved.startsWith("H,Citizen,Ann,Weekly,500,0,,,\r\n"));
    // A row of the personal layout loaded by the first Next, saved with an empty amount.
    EXPECT_TRUE(saved.contains("R,Income,Family allowance,Fortnightly,Family,\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest,
                         ::testing::Values(CloseCase{"CloseBox", false},
                                           CloseCase{"SaveAndExit", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cell being typed into reached the file only if the reminder box took
// the focus first.
TEST_F(NavigationTest, ClosingWhileACellIsTypedSavesTheCell) {
    // The cell's edit must reach the file even while its editor is still open at the close.
    startKeptBudget();
    pressNext();
    pressNext();
    auto* grid = child<QTableView>(QStringLiteral("gridexpenses"));
    const QModelIndex amount = grid->model()->index(0, 2);
    // Clicking the cell makes it current, so F2 opens its editor.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(amount).center());
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("175"));
    wizard->close();
    EXPECT_TRUE(
        dir.read(DataFileNames::kBudget).contains("R,Expense,Groceries,Weekly,Food,175\r\n"));
}

TEST_F(NavigationTest, FailedSaveSaysSoAndKeepsTheWindowOpen) {
    startNewBudget();
    fillBasicDetails();
    int closedSignals = 0;
    // Counts the closed signal, which must fire only when a close really ends in a save.
    QObject::connect(wizard.get(), &Tfrmmain::closed, [&closedSignals] { ++closedSignals; });
    // A folder where the budget file should go makes the save fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(DataFileNames::kBudget));
    wizard->close();
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(closedSignals, 0);
    // The reminder first, then the error about the failed save.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Error);

    // With the folder gone the next close saves, hides the window and signals once.
    ASSERT_TRUE(QDir(dir.path()).rmdir(DataFileNames::kBudget));
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(closedSignals, 1);
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Citizen,Ann,Weekly,500"));
}

// A kept budget that fails to read is copied aside to a ".bak" file before the close saves over
// it.
TEST_F(NavigationTest, UnreadableKeptBudgetIsKeptAsideBeforeItIsSavedOver) {
    QByteArray budget = savedBudget();
    // A word in place of the header's number field makes the read fail with an error.
    budget.replace("H,Citizen,Ann,monthly,2000,0,", "H,Citizen,Ann,monthly,2000,zero,");
    startKeptBudget(budget);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Error);

    wizard->close();
    // The copy holds the file's bytes exactly as they were found.
    EXPECT_EQ(dir.read(DataFileNames::kBudget + QStringLiteral(".bak")), budget);
}

// The loan and print buttons call whatever handlers the wizard was given.
TEST_F(NavigationTest, LoanAnalysisAndPrintReportRunTheirHandlers) {
    startNewBudget();
    int loans = 0, prints = 0;
    wizard->setLoanAnalysisOpener([&loans] { ++loans; });
    wizard->setPrintReportHandler([&prints] { ++prints; });
    // The loan button works from the first page, before any details are filled.
    clickButton(QStringLiteral("pbmortgage"));
    EXPECT_EQ(loans, 1);
    fillBasicDetails();
    // Six presses reach the moved Summary, the only page where Print is shown.
    for (int i = 0; i < 6; ++i) {
        pressNext();
    }
    clickButton(QStringLiteral("pbprint"));
    EXPECT_EQ(prints, 1);
}

TEST_F(NavigationTest, MoreInformationAndMediaButtonsOnTheLastPage) {
    startNewBudget();
    fillBasicDetails();
    // Seven presses reach the last page, TabSheet7.
    for (int i = 0; i < 7; ++i) {
        pressNext();
    }
    ASSERT_EQ(currentPage()->objectName(), QStringLiteral("TabSheet7"));
    clickButton(QStringLiteral("pbmedia2"));
    clickButton(QStringLiteral("pbmedia3"));
    ASSERT_EQ(opened.size(), 2);
    // Builds the expected address from the canonical path, so the comparison holds even when the
    // temporary folder is reached through a link.
    const auto file = [this](const char* name) {
        return QUrl::fromLocalFile(
            QFileInfo(dir.filePath(QString::fromLatin1(name))).canonicalFilePath());
    };
    EXPECT_EQ(opened[0], file("media/plus.mp4"));
    EXPECT_EQ(opened[1], file("media/users.mp4"));

    driver->click(QStringLiteral("frmcaution"), QStringLiteral("weblabel"))
        .click(QStringLiteral("frmcaution"), QStringLiteral("pbnext"));
    // More information opens frmcaution, where the driver clicks the web label and then pbnext;
    // handled().mid(1) skips the entry handled before.
    clickButton(QStringLiteral("pbmoreinfo"));
    EXPECT_EQ(driver->handled().mid(1),
              (QStringList{QStringLiteral("frmcaution"), QStringLiteral("frmcaution")}));
    ASSERT_EQ(opened.size(), 3);
    // The web label's address is the third thing opened.
    EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://www.example.com/timing")));
}

// A tab clicked again within the double-click time (the tab, Ctrl+Z, the tab
// again) came as a double click, which chose nothing.
TEST_F(NavigationTest, ATabClickedTwiceQuicklyIsChosenAllTheSame) {
    // A double click on a tab must still choose that tab.
    startNewBudget();
    fillBasicDetails();
    pressNext();
    auto* pages = child<QTabWidget>(QStringLiteral("PageControl1"));
    ASSERT_EQ(pages->currentIndex(), 1);
    QTabBar* bar = pages->tabBar();
    const QPoint at = bar->tabRect(0).center();
    // A double-click event sent alone, with no press before it, is enough to choose tab 0.
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, bar->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &twice);
    EXPECT_EQ(pages->currentIndex(), 0);
}
