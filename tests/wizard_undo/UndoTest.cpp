// Undo and redo in the wizard window: every kind of change taken back and
// brought again with the keys, on the page and at the cell or box where it
// was made, with the totals a recalculation of the restored texts gives; the
// editors' own undo first; the grids' context menu; a history that starts
// empty.
#include "support/WizardFixture.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/EntryGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Declared ahead because the functions held in StepCase take the fixture.
class UndoTest;

// One kind of change: how to get to where it is made, the change itself
// (ending with whatever recalculates, as a user would), the texts it sets,
// the Summary label that follows it, and where it shows when taken back.
struct StepCase {
    const char* name;
    // A kept budget is read at the start; otherwise startFilled() sets up a new one.
    bool kept; // a kept budget; otherwise a new one with Basic Details filled
    std::function<void(UndoTest&)> before;
    std::function<void(UndoTest&)> change;
    std::function<QString(UndoTest&)> texts;
    const char* total; // nullptr: the change moves no total
    // The object name of the page that must be current after an undo or a redo.
    const char* page;
    int row; // the current cell of the page's grid, or -1
    int column;
    const char* focus; // otherwise the box with the focus (or its group)
};

// Google Test prints a parameter with this, so failures name the case instead of dumping its
// bytes.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class UndoTest : public WizardTest {
public:
    static std::vector<StepCase> stepCases();

protected:
    EntryGrid* grid(const char* name) const { return child<EntryGrid>(name); }
    QString cellText(const char* gridName, int row, int column) const {
        return grid(gridName)->model()->index(row, column).data().toString();
    }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QString focusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    static void undoKey() { press(Qt::Key_Z, Qt::ControlModifier); }
    static void redoKey() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    static void redoKeyY() { press(Qt::Key_Y, Qt::ControlModifier); }

    // Leaving the pay box recalculates the totals: 500 weekly is 500 × 52 = $26,000.00.
    void startFilled() {
        startNewBudget();
        fillBasicDetails(); // Ann, 500 weekly
        leave(QStringLiteral("edperpay"));
        ASSERT_EQ(label("lbtotalwages"), "$26,000.00");
    }
    // Away from the change: on Basic Details, the focus on "Loan Analysis".
    void moveAway() {
        // The wizard is made the active window so that the keys sent afterwards reach it.
        QApplication::setActiveWindow(wizard.get());
        auto* pages = child<QTabWidget>(QStringLiteral("PageControl1"));
        if (pages->currentIndex() != 0) {
            QTabBar* tabs = pages->tabBar();
            // The tab is clicked as a user would click it, rather than the page being set
            // directly.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        }
        // The focus is parked on a widget that no case changes, so expectPlace() can prove that
        // undo and redo moved it back.
        child<QWidget>(QStringLiteral("pbmortgage"))->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(currentPage()->objectName(), "TabSheet1");
    }
    // For a grid change, the focus must be on the grid itself at the cell; otherwise it must be on
    // the named box or on a widget whose parent has that name, such as a radio button inside its
    // group.
    void expectPlace(const StepCase& c) const {
        EXPECT_EQ(currentPage()->objectName(), c.page);
        if (c.row >= 0) {
            auto* shown = currentPage()->findChild<EntryGrid*>();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->currentIndex(), shown->model()->index(c.row, c.column));
            EXPECT_EQ(QApplication::focusWidget(), shown);
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString group = focus->parentWidget() ? focus->parentWidget()->objectName() : "";
        EXPECT_TRUE(focus->objectName() == c.focus || group == c.focus)
            << focus->objectName().toStdString() << " has the focus";
    }

    // Opens Partner's Details from the page, fills Bob, 500 weekly, and
    // leaves it by `button`.
    void partnerDialog(const QString& button) {
        // What to do inside the Partner's Details dialog, and which button closes it, is set up
        // before the button that opens the dialog is clicked.
        driver
            ->expect(QStringLiteral("frmeasyadditionalearner"),
                     [](QWidget* dialog) {
                         for (const auto& [name, text] :
                              {std::pair{"edfirst", "Bob"}, std::pair{"edperpay", "500"}}) {
                             auto* box = dialog->findChild<QLineEdit*>(name);
                             // Selecting all first makes the typed text replace whatever the box
                             // already held.
                             box->selectAll();
                             QTest::keyClicks(box, text);
                         }
                         pick(dialog->findChild<QComboBox*>(QStringLiteral("cbfrequency")),
                              QStringLiteral("Weekly"));
                     })
            .click(QStringLiteral("frmeasyadditionalearner"), button);
        clickButton(QStringLiteral("pbadditional"));
        // Fails the test if the dialog that was set up for never came.
        ASSERT_TRUE(driver->allTaken());
    }
    QString partnerText(const char* name) const {
        return partner->findChild<QLineEdit*>(name)->text();
    }

    // Right-clicks the grid and, while its menu is up, reads its entries and
    // clicks the one with `text`.
    QStringList chooseFromMenu(EntryGrid* grid, const QString& text) {
        // Each entry is recorded as its text, with " (disabled)" added when it cannot be chosen.
        QStringList entries;
        const auto choose = [&entries, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // No menu is up yet: returning false keeps the poll going.
            if (!menu) {
                return false;
            }
            for (QAction* entry : menu->actions()) {
                entries << entry->text() + (entry->isEnabled() ? "" : " (disabled)");
            }
            for (QAction* entry : menu->actions()) {
                if (entry->text() == text) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(entry).center());
                    return true;
                }
            }
            // No entry matched: the menu is closed so that the right-click can return, and the
            // entries read are still reported.
            menu->close();
            return true;
        };
        // Started before the event is sent, so that it fires from whatever event loop runs while
        // the menu is up, every 10 ms, until a menu has been handled.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (choose()) {
                poll.stop();
            }
        });
        poll.start(10);
        // The right-click lands on row 1, column 1, given in viewport coordinates along with the
        // matching global position.
        const QPoint at = grid->visualRect(grid->model()->index(1, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &event);
        return entries;
    }
};

std::vector<StepCase> UndoTest::stepCases() {
    const auto nothing = [](UndoTest&) {};
    return {
        {"CellTyped", false,
         [](UndoTest& t) {
             // Moving to Additional Income and clicking a cell there first means the typing below
             // starts from a selected cell.
             t.pressNext(); // Additional Income: Family allowance, Fortnightly
             clickCell(t.grid("gridincome"), 0, 1);
         },
         [](UndoTest& t) {
             typeIntoCell(t.grid("gridincome"), 0, 2, QStringLiteral("100"));
             // Clicking another cell commits the typed amount and recalculates the total.
             clickCell(t.grid("gridincome"), 1, 1);
         },
         [](UndoTest& t) { return t.cellText("gridincome", 0, 2); }, "lbtotaladditional",
         "TabSheet2", 0, 2, ""},
        {"PickerChoice", false,
         [](UndoTest& t) {
             t.pressNext();
             // An amount is typed first so that the frequency choice has a total to move.
             typeIntoCell(t.grid("gridincome"), 0, 2, QStringLiteral("100"));
             clickCell(t.grid("gridincome"), 0, 3);
         },
         [](UndoTest& t) {
             // Through every item from the first on: many choices, one step.
             pick(t.child<CellPicker>(QStringLiteral("incomefrequency")),
                  QStringLiteral("Annually"));
             clickCell(t.grid("gridincome"), 1, 1);
         },
         [](UndoTest& t) { return t.cellText("gridincome", 0, 3); }, "lbtotaladditional",
         "TabSheet2", 0, 3, ""},
        {"BasicDetailsBox", true, nothing,
         [](UndoTest& t) {
             // From the kept budget, 3000 replaces Ann's pay, and leaving the box recalculates the
             // wages.
             t.type(QStringLiteral("edperpay"), QStringLiteral("3000"));
             t.leave(QStringLiteral("edperpay"));
         },
         [](UndoTest& t) { return t.child<QLineEdit>(QStringLiteral("edperpay"))->text(); },
         "lbtotalwages", "TabSheet1", -1, -1, "edperpay"},
        {"PayFrequencyList", true, nothing,
         [](UndoTest& t) {
             // Ann's 2,000 moves from monthly (24,000) to weekly (2,000 × 52 = 104,000), so the
             // wages change.
             pick(t.child<QComboBox>(QStringLiteral("cbfrequency")), QStringLiteral("Weekly"));
         },
         [](UndoTest& t) {
             return t.child<QComboBox>(QStringLiteral("cbfrequency"))->currentText();
         },
         "lbtotalwages", "TabSheet1", -1, -1, "cbfrequency"},
        {"BudgetType", false, nothing,
         [](UndoTest& t) { t.clickButton(QStringLiteral("rgtypeSmallBusiness")); },
         [](UndoTest& t) {
             // The radio state is turned into a name so that it can be compared as text.
             return t.child<QRadioButton>(QStringLiteral("rgtypeSmallBusiness"))->isChecked()
                        ? QStringLiteral("Small Business")
                        : QStringLiteral("Personal");
         },
         nullptr, "TabSheet1", -1, -1, "rgtype"},
        {"PartnerDetailsOk", false, nothing,
         [](UndoTest& t) { t.partnerDialog(QStringLiteral("pbok")); },
         [](UndoTest& t) {
             // The partner's boxes and the wizard's name line are joined, so that undo must
             // restore both.
             return t.partnerText("edfirst") + '|' + t.partnerText("edperpay") + '|' +
                    t.wizard->nameLine();
         },
         "lbtotalwages", "TabSheet1", -1, -1, "pbadditional"},
        {"FirstNextRows", false, nothing, [](UndoTest& t) { t.pressNext(); },
         [](UndoTest& t) {
             QStringList texts;
             // Descriptions from three grids, plus whether the budget type can still be chosen.
             for (const char* name : {"gridincome", "gridexpenses", "gridsavings"}) {
                 QAbstractItemModel* model = t.grid(name)->model();
                 for (int row = 0; row < model->rowCount(); ++row) {
                     texts << model->index(row, 1).data().toString();
                 }
             }
             texts << (t.child<QWidget>(QStringLiteral("rgtype"))->isEnabled()
                           ? QStringLiteral("type open")
                           : QStringLiteral("type fixed"));
             return texts.join('|');
         },
         nullptr, "TabSheet1", -1, -1, "edlast"},
    };
}

class UndoStepTest : public UndoTest, public ::testing::WithParamInterface<StepCase> {};

} // namespace

TEST_P(UndoStepTest, UndoRestoresTextsAndTotalsWhereTheChangeWasMadeAndRedoBringsThemBack) {
    const StepCase& c = GetParam();
    if (c.kept) {
        // 2,000 × 12 + 500 × 52 = 24,000 + 26,000 = 50,000.
        startKeptBudget(); // Ann 2,000 monthly and Bob 500 weekly: wages 50,000
    } else {
        startFilled();
    }
    c.before(*this);
    // Cleared after the setup, so that only messages raised by the change, undo or redo count at
    // the end.
    messages.clear();
    const QString textsBefore = c.texts(*this);
    const QString totalBefore = c.total ? label(c.total) : QString();

    c.change(*this);
    const QString textsAfter = c.texts(*this);
    const QString totalAfter = c.total ? label(c.total) : QString();
    ASSERT_NE(textsAfter, textsBefore);
    if (c.total) {
        ASSERT_NE(totalAfter, totalBefore);
    }

    // Moved away before each undo and redo, so that expectPlace() checks the keys themselves
    // brought back the page and the focus.
    moveAway();
    undoKey();
    EXPECT_EQ(c.texts(*this), textsBefore);
    if (c.total) {
        EXPECT_EQ(label(c.total), totalBefore);
    }
    expectPlace(c);

    moveAway();
    redoKey();
    EXPECT_EQ(c.texts(*this), textsAfter);
    if (c.total) {
        EXPECT_EQ(label(c.total), totalAfter);
    }
    expectPlace(c);

    undoKey();
    EXPECT_EQ(c.texts(*this), textsBefore);
    // The second redo key, Ctrl+Y, must act the same as Ctrl+Shift+Z.
    redoKeyY();
    EXPECT_EQ(c.texts(*this), textsAfter);
    expectPlace(c);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoStepTest, ::testing::ValuesIn(UndoTest::stepCases()),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class StartTest : public UndoTest, public ::testing::WithParamInterface<bool> {};

} // namespace

// Both starts: a budget that was read and a new one.
TEST_P(StartTest, TheHistoryStartsEmptyAndTheReadBudgetIsNoStep) {
    if (GetParam()) {
        startKeptBudget();
    } else {
        startNewBudget();
    }
    messages.clear();
    const QString last = child<QLineEdit>(QStringLiteral("edlast"))->text();
    const QString wages = label("lbtotalwages");
    EXPECT_FALSE(action("undo")->isEnabled());
    EXPECT_FALSE(action("redo")->isEnabled());

    // With nothing on the history, each key pair must change nothing at all.
    for (int i = 0; i < 2; ++i) {
        undoKey();
        redoKeyY();
    }
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("edlast"))->text(), last);
    EXPECT_EQ(label("lbtotalwages"), wages);
    // A new budget has no rows laid out until Next is pressed.
    EXPECT_EQ(cellText("gridincome", 0, 1), GetParam() ? "Family allowance" : "");
    EXPECT_TRUE(messages.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(KeptAndNew, StartTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "New"; });

TEST_F(UndoTest, TheKeysTakeBackABoxOrCellsOwnTypingFirst) {
    startNewBudget();
    type(QStringLiteral("edlast"), QStringLiteral("Citizen"));
    leave(QStringLiteral("edlast"));
    type(QStringLiteral("edfirst"), QStringLiteral("A"));
    auto* first = child<QLineEdit>(QStringLiteral("edfirst"));
    auto* last = child<QLineEdit>(QStringLiteral("edlast"));

    // The focus is still in the first name box, which holds typing that has not been left yet.
    undoKey(); // the box's own typing
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(last->text(), "Citizen");
    redoKeyY();
    EXPECT_EQ(first->text(), "A");
    undoKey();
    // The first of these two undos takes back the "A" that was redone; the second finds nothing
    // left in the box.
    undoKey(); // nothing of its own left: the last name, a step
    EXPECT_EQ(last->text(), "");
    EXPECT_EQ(focusName(), "edlast");
    redoKey();
    EXPECT_EQ(last->text(), "Citizen");

    // Left, the box's typing is a step: the keys take it back from there on.
    type(QStringLiteral("edfirst"), QStringLiteral("Ann"));
    leave(QStringLiteral("edfirst"));
    first->setFocus(Qt::OtherFocusReason);
    undoKey();
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(last->text(), "Citizen");

    type(QStringLiteral("edfirst"), QStringLiteral("Ann"));
    pick(child<QComboBox>(QStringLiteral("cbfrequency")), QStringLiteral("Weekly"));
    type(QStringLiteral("edperpay"), QStringLiteral("500"));
    pressNext();
    EntryGrid* income = grid("gridincome");
    typeIntoCell(income, 1, 1, QStringLiteral("Rent"));
    clickCell(income, 0, 2);
    // Typing into the selected amount cell opens its editor with "1".
    QTest::keyClick(QApplication::focusWidget(), '1');
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    undoKey(); // the editor's own typing, the cell untouched
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->text(), "");
    EXPECT_EQ(cellText("gridincome", 1, 1), "Rent");
    // The description typed at row 1 is taken back, and the grid's current cell moves back to it.
    undoKey(); // then the step before it, at its cell
    EXPECT_EQ(cellText("gridincome", 1, 1), "");
    EXPECT_EQ(income->currentIndex(), income->model()->index(1, 1));
    EXPECT_EQ(cellText("gridincome", 0, 2), "");
    redoKeyY();
    EXPECT_EQ(cellText("gridincome", 1, 1), "Rent");
}

// The default rows come from the first Next, so they are the step below the typed description.
TEST_F(UndoTest, TheGridsContextMenuOffersUndoAndRedo) {
    startFilled();
    pressNext();
    EntryGrid* income = grid("gridincome");
    typeIntoCell(income, 1, 1, QStringLiteral("Rent"));

    // Each entry names the step it takes back or brings again.
    EXPECT_EQ(chooseFromMenu(income, "&Undo Description of Rent"),
              QStringList({"&Undo Description of Rent", "&Redo (disabled)"}));
    // Choosing Undo from the menu took back the description.
    EXPECT_EQ(cellText("gridincome", 1, 1), "");
    EXPECT_EQ(chooseFromMenu(income, "&Redo Description of Rent"),
              QStringList({"&Undo Default Rows", "&Redo Description of Rent"}));
    EXPECT_EQ(cellText("gridincome", 1, 1), "Rent");
    // Beside the entries, the keys they answer to.
    EXPECT_EQ(action("undo")->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
    EXPECT_EQ(action("redo")->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
}

// Two visits to the frequency cell, each its own step: Monthly, then Annually.
TEST_F(UndoTest, ChoicesMergeWhileThePickerStaysAndANewVisitIsANewStep) {
    startFilled();
    pressNext();
    EntryGrid* income = grid("gridincome");
    auto* picker = child<CellPicker>(QStringLiteral("incomefrequency"));
    clickCell(income, 0, 3);
    pick(picker, QStringLiteral("Monthly"));
    clickCell(income, 1, 1);
    clickCell(income, 0, 3);
    pick(picker, QStringLiteral("Annually"));
    clickCell(income, 1, 1);

    undoKey();
    EXPECT_EQ(cellText("gridincome", 0, 3), "Monthly");
    EXPECT_EQ(picker->currentText(), "Monthly"); // the picker shows its cell again
    undoKey();
    // Fortnightly is the row's frequency before either visit.
    EXPECT_EQ(cellText("gridincome", 0, 3), "Fortnightly");

    // Browsing back to where it began leaves no step.
    redoKey();
    // Both steps brought back: the cell shows Annually again.
    redoKey();
    clickCell(income, 0, 3);
    pick(picker, QStringLiteral("Weekly"));
    pick(picker, QStringLiteral("Annually"));
    // Weekly and then Annually ends the visit where it began, so no step is added and the undo
    // below takes back the earlier Annually.
    clickCell(income, 1, 1);
    undoKey();
    EXPECT_EQ(cellText("gridincome", 0, 3), "Monthly");
}

TEST_F(UndoTest, UndoingTheRowsLetsAnotherTypeBeChosenAndLaidOut) {
    startFilled();
    pressNext();
    ASSERT_EQ(cellText("gridincome", 0, 1), "Family allowance");
    // Takes back the default rows laid out by the first Next.
    undoKey();
    EXPECT_TRUE(wizard->isNewBudget());
    EXPECT_EQ(cellText("gridincome", 0, 1), "");
    EXPECT_TRUE(child<QWidget>(QStringLiteral("rgtype"))->isEnabled());

    // With the rows undone, a different type can be chosen and a new Next lays out that type's
    // rows.
    clickButton(QStringLiteral("rgtypeSmallBusiness"));
    pressNext();
    EXPECT_EQ(cellText("gridincome", 0, 1), "Sales");
    EXPECT_FALSE(child<QWidget>(QStringLiteral("rgtype"))->isEnabled());
    // The new layout step leaves nothing to redo.
    EXPECT_FALSE(action("redo")->isEnabled());
}

TEST_F(UndoTest, AnUndoneInvalidAmountIsReportedOnce) {
    startFilled();
    pressNext();
    EntryGrid* income = grid("gridincome");
    typeIntoCell(income, 0, 2, QStringLiteral("1,250"));
    clickCell(income, 1, 1);
    typeIntoCell(income, 0, 2, QStringLiteral("100"));
    clickCell(income, 1, 1);
    // The row is fortnightly: 100 × 26 = 2,600.
    ASSERT_EQ(label("lbtotaladditional"), "$2,600.00");
    messages.clear();

    // From the pay box, whose leaving recalculates too.
    moveAway();
    child<QWidget>(QStringLiteral("edperpay"))->setFocus(Qt::OtherFocusReason);
    // Undo brings back "1,250", which the expected message shows is an invalid amount; it must be
    // reported only once, even though leaving the pay box recalculates as well.
    undoKey();
    EXPECT_EQ(cellText("gridincome", 0, 2), "1,250");
    EXPECT_EQ(messages.texts(),
              QStringList{"One or more Additional Income entries have invalid amounts"});
    EXPECT_EQ(label("lbtotaladditional"), "$2,600.00"); // as the recalculation leaves it
}
