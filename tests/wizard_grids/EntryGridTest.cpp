#include "wizard/grids/EntryGrid.h"

#include "budget/BudgetSheet.h"
#include "budget/Frequency.h"
#include "support/Contrast.h"
#include "support/QStringPrinting.h"
#include "support/Wheel.h"
#include "ui/HouseStyle.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/GridLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QStringList kExpenseCategories{"Home", "Food", "Car", "Insurance"};

// One grid on a page of its own, shown and active, with a few rows.
class EntryGridTest : public ::testing::Test {
protected:
    void open(SectionId id, int rows = 6) {
        BudgetSection& section = sheet.section(id);
        section.reset();
        section.place({"food", "Groceries", "120", "weekly"});
        section.place({"Fod", "Typed by hand", "", "Annually"});
        for (int i = 2; i < rows; ++i) {
            section.place({"Car", QString("Row %1").arg(i), "", "Monthly"});
        }
        page = std::make_unique<QWidget>();
        page->resize(620, 219);
        grid = new EntryGrid(section, page.get());
        grid->setGeometry(0, 0, 620, 219);
        grid->setCategories(kExpenseCategories);
        selections = std::make_unique<QSignalSpy>(grid, &EntryGrid::cellSelected);
        page->show();
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        grid->setFocus();
    }

    QModelIndex cell(int row, int column) const { return grid->model()->index(row, column); }
    QString text(int row, int column) const { return cell(row, column).data().toString(); }

    void click(int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(row, column)).center());
    }

    // Keys go where the user's keys would go: to the focus widget.
    static void type(const QString& keys) {
        for (const QChar key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        }
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QList<QPair<int, int>> selected() const {
        QList<QPair<int, int>> out;
        for (const QList<QVariant>& args : *selections) {
            out.append({args.at(0).toInt(), args.at(1).toInt()});
        }
        return out;
    }

    CellPicker* picker(const char* name) const { return page->findChild<CellPicker*>(name); }

    // Every cell of the grid, row by row.
    QStringList cells() const {
        QStringList out;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < 4; ++column) {
                out << text(row, column);
            }
        }
        return out;
    }

    BudgetSheet sheet;
    std::unique_ptr<QWidget> page;
    EntryGrid* grid = nullptr;
    std::unique_ptr<QSignalSpy> selections;
};

TEST(GridLook, NamesAndCaptions) {
    EXPECT_EQ(GridLook::tabCaption(SectionId::LongTerm), QStringLiteral("Long Term "));
    EXPECT_EQ(GridLook::gridName(SectionId::Expense), QStringLiteral("gridexpenses"));
}

TEST_F(EntryGridTest, MouseAndKeyboardSelectionsAreReported) {
    open(SectionId::Expense);
    click(2, 1);
    click(2, 1); // the current cell again
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Tab);
    QTest::keyClick(grid, Qt::Key_Backtab);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(selected(),
              (QList<QPair<int, int>>{{2, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 1}, {3, 0}, {5, 0}}));
}

TEST_F(EntryGridTest, NothingIsReportedWithoutTheUser) {
    open(SectionId::Expense);
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->columnViewportPosition(1) + 20, 8));
    grid->setCurrentIndex(cell(3, 3));
    // A key that moves nothing is no selection either.
    grid->setCurrentIndex(cell(0, 0));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_FALSE(picker("expensecategory")->isVisible());
    EXPECT_FALSE(picker("expensefrequency")->isVisible());
}

TEST_F(EntryGridTest, TabLeavesACellBeingTypedAndSelectsTheNext) {
    open(SectionId::Expense);
    click(1, 1);
    type("Gym");
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(sheet.section(SectionId::Expense).cell(1, 1), "Gym");
    EXPECT_EQ(grid->currentIndex(), cell(1, 2));
    EXPECT_EQ(selected().last(), (QPair<int, int>{1, 2}));
}

TEST_F(EntryGridTest, PickersLieOnTheCurrentCellAcrossTheWholeColumn) {
    open(SectionId::Expense);
    CellPicker* category = picker("expensecategory");
    CellPicker* frequency = picker("expensefrequency");

    click(2, 0);
    ASSERT_TRUE(category->isVisible());
    EXPECT_FALSE(frequency->isVisible());
    EXPECT_EQ(category->pos(), grid->visualRect(cell(2, 0)).topLeft());
    EXPECT_EQ(category->width(), 109);
    EXPECT_FALSE(category->hasFocus());
    EXPECT_TRUE(grid->hasFocus());

    QTest::keyClick(grid, Qt::Key_End); // the last column, by keyboard
    ASSERT_EQ(grid->currentIndex().column(), 3);
    EXPECT_FALSE(category->isVisible());
    ASSERT_TRUE(frequency->isVisible());
    EXPECT_EQ(frequency->pos(), grid->visualRect(grid->currentIndex()).topLeft());
    EXPECT_EQ(frequency->width(), 92);

    click(3, 2);
    EXPECT_FALSE(category->isVisible());
    EXPECT_FALSE(frequency->isVisible());
}

// A picker over a cell whose text is no item, or an item in another letter
// case, showed an item or an empty box: "weekly" looked like "Weekly" while it
// counted for nothing. It shows the text as it stands, and a How Often the
// totals leave out is marked, with the reason.
TEST_F(EntryGridTest, PickersShowTheCellsTextAsItStands) {
    open(SectionId::Expense);
    CellPicker* category = picker("expensecategory");
    CellPicker* frequency = picker("expensefrequency");

    click(0, 0); // "food"
    EXPECT_EQ(category->currentIndex(), -1);
    EXPECT_EQ(category->placeholderText(), "food");
    EXPECT_TRUE(category->toolTip().isEmpty());
    click(0, 3); // "weekly" on a row with an amount
    EXPECT_EQ(frequency->currentIndex(), -1);
    EXPECT_EQ(frequency->placeholderText(), "weekly");
    EXPECT_EQ(frequency->toolTip(), "Not counted: 'weekly' is not one of the How Often choices");
    EXPECT_EQ(frequency->accessibleDescription(), frequency->toolTip());
    EXPECT_EQ(text(0, 3), "weekly"); // read from a file: kept as it is
    click(2, 3);                     // "Monthly"
    EXPECT_EQ(frequency->currentText(), "Monthly");
    EXPECT_TRUE(frequency->toolTip().isEmpty());
    click(1, 3); // "Annually" on a row without an amount: nothing to count
    EXPECT_EQ(frequency->currentText(), "Annually");
    EXPECT_TRUE(frequency->toolTip().isEmpty());
}

// The cell itself says so too, for those who never open the picker.
TEST_F(EntryGridTest, AHowOftenThatCountsForNothingIsMarkedInItsCell) {
    open(SectionId::Expense);
    const auto marked = [this](int row) {
        return cell(row, 3).data(Qt::BackgroundRole).value<QBrush>().color() ==
               HouseStyle::kShortfall;
    };
    EXPECT_TRUE(marked(0)); // "weekly", 120
    EXPECT_EQ(cell(0, 3).data(Qt::AccessibleDescriptionRole).toString(),
              "Not counted: 'weekly' is not one of the How Often choices");
    EXPECT_FALSE(marked(1)); // no amount
    click(1, 2);
    type("35");
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(marked(1)); // "Annually" counts
    click(0, 3);
    type("Weekly");
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(marked(0));
}

// Typed in another letter case, a choice was stored as typed and counted for
// nothing: "monthly" took 28,800 off the Regular Expenses without a word.
TEST_F(EntryGridTest, ATypedChoiceIsKeptAsTheChoiceSpellsIt) {
    open(SectionId::Expense);
    const struct {
        int column;
        const char* typed;
        const char* kept;
    } cases[] = {{3, "monthly", "Monthly"},
                 {3, "THIS TIME ONLY", "This Time Only"},
                 {3, "monthy", "monthy"},
                 {0, "FOOD", "Food"},
                 {1, "weekly", "weekly"}, // a description is free text
                 {2, "12", "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        click(2, c.column);
        type(QString::fromLatin1(c.typed));
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet.section(SectionId::Expense).cell(2, c.column), c.kept);
    }
}

TEST_F(EntryGridTest, ChoosingWritesTheItemIntoTheCell) {
    open(SectionId::Income);
    CellPicker* frequency = picker("incomefrequency");
    click(2, 3); // "Monthly"
    frequency->setFocus();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(frequency, Qt::Key_Down);
    }
    EXPECT_EQ(text(2, 3), "Annually");
    EXPECT_EQ(sheet.section(SectionId::Income).cell(2, 3), "Annually");
    // Choosing neither hides the picker nor counts as a selection.
    EXPECT_TRUE(frequency->isVisible());
    EXPECT_EQ(selections->count(), 1);
}

TEST_F(EntryGridTest, LeavingAPickerWithoutChoosingChangesNothing) {
    open(SectionId::Expense);
    CellPicker* category = picker("expensecategory");
    const QStringList before = cells();
    click(1, 0); // "Fod": no match, empty box
    category->setFocus();
    ASSERT_TRUE(category->hasFocus());
    click(3, 1);
    EXPECT_FALSE(category->isVisible());
    click(0, 0); // "food" shows as "Food"
    category->setFocus();
    grid->setFocus();
    EXPECT_EQ(cells(), before);
}

// A picker that had the focus once wrote its text into whatever cell was
// current when it lost it, the next row's Description or an Amount.
TEST_F(EntryGridTest, APickerWritesOnlyIntoItsOwnCellAndOnlyWhenChosen) {
    open(SectionId::Expense);
    CellPicker* frequency = picker("expensefrequency");
    click(0, 3); // "weekly", shown as it stands: Down takes the first item
    frequency->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(frequency, Qt::Key_Down);
    ASSERT_EQ(text(0, 3), "Weekly");
    QStringList expected = cells();

    // Tab from the picker moves one cell on, as from the grid, and the
    // hidden picker keeps no focus.
    press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), cell(1, 0));
    EXPECT_FALSE(frequency->hasFocus());
    press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), cell(1, 1));
    click(2, 1);
    press(Qt::Key_Tab);
    type("42");
    press(Qt::Key_Down); // leaves the amount typed and moves on
    expected[2 * 4 + 2] = "42";
    EXPECT_EQ(cells(), expected);
    EXPECT_EQ(grid->currentIndex(), cell(3, 2));
}

TEST_F(EntryGridTest, TheWheelScrollsTheGridAndNeverChangesAPicker) {
    open(SectionId::Expense, 40);
    CellPicker* frequency = picker("expensefrequency");
    click(2, 3); // "Monthly"
    const QStringList before = cells();
    const QPoint over = frequency->geometry().center();
    turnWheel(page.get(), grid->viewport()->mapTo(page.get(), over));
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(frequency->currentText(), "Monthly");
    EXPECT_FALSE(frequency->hasFocus());
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);

    // The picker that followed its cell under the pointer lets the next
    // turns pass as well.
    for (int i = 0; i < 4; ++i) {
        turnWheel(page.get(), grid->viewport()->mapTo(page.get(), over));
    }
    EXPECT_EQ(cells(), before);
}

// Tab from a cell being typed opened the next cell for typing, also on a
// picker column, where a click then gave a text caret instead of the list.
// Tab shows the picker there; typing still opens the cell, over the picker.
TEST_F(EntryGridTest, TabOntoAPickerColumnShowsThePickerAndTypingStillOpensTheCell) {
    open(SectionId::Expense);
    CellPicker* frequency = picker("expensefrequency");
    const QPoint centre = grid->visualRect(cell(2, 3)).center();
    click(2, 2);
    type("5");
    press(Qt::Key_Tab);
    EXPECT_EQ(text(2, 2), "5");
    ASSERT_EQ(grid->currentIndex(), cell(2, 3));
    ASSERT_TRUE(frequency->isVisible());
    EXPECT_EQ(grid->viewport()->childAt(centre), frequency);
    EXPECT_TRUE(grid->hasFocus());

    type("weekly");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(grid->viewport()->childAt(centre), editor);
    press(Qt::Key_Return);
    QCoreApplication::processEvents(); // Return commits once the key is handled
    EXPECT_EQ(text(2, 3), "Weekly");
    EXPECT_EQ(frequency->currentText(), "Weekly");

    // Shift+Tab from a typed cell back onto a picker column: the same.
    click(3, 1);
    type("x");
    press(Qt::Key_Backtab);
    EXPECT_EQ(grid->currentIndex(), cell(3, 0));
    EXPECT_TRUE(picker("expensecategory")->isVisible());
    EXPECT_TRUE(grid->hasFocus());
}

// A key typed right after a click on the current cell found the cell not yet
// open (Qt waits out the double-click time) and went to the grid's
// type-to-search: "1e9" made the next Amount starting with "1" current and
// wrote "e9" over it.
TEST_F(EntryGridTest, KeysTypedRightAfterAClickGoIntoTheClickedCell) {
    open(SectionId::Expense);
    sheet.section(SectionId::Expense).setCell(4, Column::Amount, QStringLiteral("180"));
    click(3, 2);
    click(3, 2); // the current cell again: opens it at once
    type("1e9");
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(3, 2), "1e9");
    EXPECT_EQ(text(4, 2), "180");

    // Nor does a key that reaches the grid itself ever move the current cell.
    grid->setCurrentIndex(cell(1, 2));
    grid->setFocus();
    QTest::keyClicks(grid, "1");
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

// The pickers' lists open from the keyboard as any drop-down list does; the
// arrows move in the list, Return takes the choice, Escape leaves the cell
// as it was, and the keys move between cells again afterwards.
TEST_F(EntryGridTest, APickersListOpensFromTheKeyboard) {
    open(SectionId::Income);
    CellPicker* frequency = picker("incomefrequency");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } openers[] = {{Qt::Key_F4, {}}, {Qt::Key_Space, {}}, {Qt::Key_Down, Qt::AltModifier}};
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.key);
        sheet.section(SectionId::Income).setCell(2, Column::HowOften, QStringLiteral("Monthly"));
        grid->reload();
        click(2, 2);
        press(Qt::Key_Tab); // onto "Monthly"
        ASSERT_EQ(grid->currentIndex(), cell(2, 3));
        press(opener.key, opener.modifiers);
        ASSERT_TRUE(frequency->view()->isVisible());
        QTest::keyClick(frequency->view(), Qt::Key_Down);
        QTest::keyClick(frequency->view(), Qt::Key_Down);
        QTest::keyClick(frequency->view(), Qt::Key_Return);
        // The window system gives the window back its keys once the list is gone.
        QApplication::setActiveWindow(page.get());
        EXPECT_FALSE(frequency->view()->isVisible());
        EXPECT_EQ(text(2, 3), "3 Monthly");
        EXPECT_TRUE(grid->hasFocus());
        press(Qt::Key_Down);
        EXPECT_EQ(grid->currentIndex(), cell(3, 3));
    }

    click(2, 3);
    press(Qt::Key_F4);
    ASSERT_TRUE(frequency->view()->isVisible());
    QTest::keyClick(frequency->view(), Qt::Key_Down);
    QTest::keyClick(frequency->view(), Qt::Key_Escape);
    QApplication::setActiveWindow(page.get());
    EXPECT_EQ(text(2, 3), "3 Monthly");
    // Space on a typed column still types.
    click(2, 1);
    press(Qt::Key_Space);
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
}

// The current cell was invisible in the Amount column, and faint elsewhere.
TEST_F(EntryGridTest, TheCurrentCellIsFramedInEveryColumn) {
    open(SectionId::Expense);
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        click(2, column); // a picker column shows its picker over the cell
        ASSERT_TRUE(grid->hasFocus());
        QRect frame = grid->visualRect(cell(2, column));
        for (CellPicker* shown : {picker("expensecategory"), picker("expensefrequency")}) {
            if (shown->isVisible()) {
                frame = shown->geometry();
            }
        }
        const QImage image = grid->viewport()->grab().toImage();
        const int y = frame.center().y();
        const QColor edge = image.pixelColor(frame.left() + 1, y);
        const QColor within = image.pixelColor(frame.left() + 4, y);
        EXPECT_GE(contrastRatio(edge, within), 3.0)
            << edge.name().toStdString() << " beside " << within.name().toStdString();
    }
}

struct KeptWidth {
    SectionId id;
    int column;
    int width;
};

class KeptWidthTest : public EntryGridTest, public ::testing::WithParamInterface<KeptWidth> {};

// A longer text was shown while typing, saved whole, and came back cut at the
// next start. The editor takes no more, and says why instead of stopping
// silently; it stays inside its cell however long its text.
TEST_P(KeptWidthTest, AnEditorTakesNoMoreThanTheFileKeepsAndSaysSo) {
    const KeptWidth& c = GetParam();
    open(c.id);
    click(3, c.column);
    press(Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, QString(c.width, QLatin1Char('7')));
    EXPECT_FALSE(QToolTip::isVisible());
    QTest::keyClicks(editor, QStringLiteral("77"));
    EXPECT_TRUE(QToolTip::isVisible());
    const QString header = grid->model()->headerData(c.column, Qt::Horizontal).toString();
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("%1 keeps %2 characters at most").arg(header).arg(c.width));
    EXPECT_TRUE(grid->visualRect(cell(3, c.column)).contains(editor->geometry()));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(3, c.column), QString(c.width, QLatin1Char('7')));
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Columns, KeptWidthTest,
                         ::testing::Values(KeptWidth{SectionId::Expense, Column::Description, 60},
                                           KeptWidth{SectionId::Expense, Column::Amount, 12},
                                           KeptWidth{SectionId::LongTerm, Column::HowOften, 15},
                                           KeptWidth{SectionId::Income, Column::Category, 15}));

TEST_F(EntryGridTest, APickerFollowsItsCellWhenTheGridScrolls) {
    open(SectionId::Expense, 40);
    CellPicker* category = picker("expensecategory");
    click(3, 0);
    const QPoint before = category->pos();
    grid->verticalScrollBar()->setValue(2);
    EXPECT_EQ(category->pos(), grid->visualRect(cell(3, 0)).topLeft());
    EXPECT_EQ(category->pos().y(), before.y() - 2 * GridLook::kRowHeight);
    // It still writes into its own cell.
    category->setFocus();
    QTest::keyClick(category, Qt::Key_Home);
    EXPECT_EQ(text(3, 0), "Home");
}

TEST_F(EntryGridTest, PickerStaysUntilTheNextSelectionInItsGridAndGoesOnReload) {
    open(SectionId::Savings);
    CellPicker* frequency = picker("savingsfrequency");
    click(0, 3);
    page->hide();
    page->show();
    EXPECT_TRUE(frequency->isVisible());
    grid->reload();
    EXPECT_FALSE(frequency->isVisible());
}

struct GridCase {
    SectionId id;
    const char* grid;
    const char* categoryPicker;
    const char* frequencyPicker; // "" when column 3 is typed
    std::array<int, 4> widths;
    QStringList frequencies;
};

class GridSettingsTest : public EntryGridTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridSettingsTest, NamesWidthsAndChoices) {
    const GridCase& c = GetParam();
    open(c.id);
    EXPECT_EQ(grid->objectName(), c.grid);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(grid->columnWidth(column), c.widths.at(static_cast<std::size_t>(column)));
    }
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 19);
    EXPECT_EQ(grid->rowHeight(3), 19);
    EXPECT_EQ(grid->horizontalHeader()->height(), 19);
    EXPECT_TRUE(grid->showGrid());
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(grid->tabKeyNavigation());
    EXPECT_TRUE(grid->font().bold());
    EXPECT_EQ(grid->font().pixelSize(), 11);

    ASSERT_NE(picker(c.categoryPicker), nullptr);
    EXPECT_EQ(picker(c.categoryPicker)->count(), kExpenseCategories.size());
    EXPECT_FALSE(picker(c.categoryPicker)->isEditable());
    if (QString(c.frequencyPicker).isEmpty()) {
        EXPECT_EQ(grid->frequencyPicker(), nullptr);
        click(1, 3);
        for (const CellPicker* any : page->findChildren<CellPicker*>()) {
            EXPECT_FALSE(any->isVisible()) << any->objectName().toStdString();
        }
        // Column 3 is typed instead.
        type("7");
        press(Qt::Key_Return);
        QCoreApplication::processEvents(); // Return commits once the editor had its say
        EXPECT_EQ(text(1, 3), "7");
    } else {
        CellPicker* frequency = picker(c.frequencyPicker);
        ASSERT_NE(frequency, nullptr);
        QStringList items;
        for (int i = 0; i < frequency->count(); ++i) {
            items.append(frequency->itemText(i));
        }
        EXPECT_EQ(items, c.frequencies);
    }
}

INSTANTIATE_TEST_SUITE_P(FourGrids, GridSettingsTest,
                         ::testing::Values(GridCase{SectionId::Income,
                                                    "gridincome",
                                                    "incomecategory",
                                                    "incomefrequency",
                                                    {109, 311, 75, 92},
                                                    Frequency::allNames()},
                                           GridCase{SectionId::Expense,
                                                    "gridexpenses",
                                                    "expensecategory",
                                                    "expensefrequency",
                                                    {109, 311, 75, 92},
                                                    Frequency::allNames()},
                                           GridCase{SectionId::LongTerm,
                                                    "gridlongterm",
                                                    "longtermcategory",
                                                    "",
                                                    {109, 282, 106, 90},
                                                    {}},
                                           GridCase{SectionId::Savings,
                                                    "gridsavings",
                                                    "savingscategory",
                                                    "savingsfrequency",
                                                    {109, 311, 75, 92},
                                                    Frequency::payNames()}),
                         [](const auto& info) { return std::string(info.param.grid); });

// "Communications" showed as "Communication" in its picker.
TEST_F(EntryGridTest, EveryChoiceShowsWholeInItsPicker) {
    open(SectionId::Expense);
    grid->setCategories({"Communications", "Debt Repayments", "Fees & Services"});
    for (const char* name : {"expensecategory", "expensefrequency"}) {
        CellPicker* list = picker(name);
        click(1, list == picker("expensecategory") ? 0 : 3);
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.currentText = list->currentText();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            EXPECT_GE(field.width() - 2, list->fontMetrics().horizontalAdvance(option.currentText))
                << option.currentText.toStdString() << " in " << list->width();
        }
    }
}

TEST_F(EntryGridTest, SavingsOffersOnlyThePayFrequencies) {
    open(SectionId::Savings);
    click(1, 3); // "Annually" is not a Savings choice
    EXPECT_EQ(picker("savingsfrequency")->currentText(), "");
    EXPECT_EQ(picker("savingsfrequency")->count(), 4);
}

// Colours at a point of the grid as drawn.
class PaintedGridTest : public EntryGridTest {
protected:
    QImage drawn() const { return grid->grab().toImage(); }
    QPoint inGrid(const QRect& viewportRect, int dx, int dy) const {
        return grid->viewport()->mapTo(grid, viewportRect.topLeft() + QPoint(dx, dy));
    }
    static bool dark(QRgb pixel) { return qGray(pixel) < 100; }
};

TEST_F(PaintedGridTest, AmountColumnAndHeadersHaveTheirOwnColours) {
    open(SectionId::Expense);
    click(0, 2); // the amount cell is current and selected
    const QImage image = drawn();
    const QHeaderView* header = grid->horizontalHeader();
    const auto headerPoint = [&](int column) {
        return header->mapTo(
            grid, QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) - 6,
                         header->height() - 4));
    };
    EXPECT_EQ(QColor(image.pixel(headerPoint(0))), HouseStyle::kGridHeader);
    EXPECT_EQ(QColor(image.pixel(headerPoint(2))), HouseStyle::kButtonStrip);
    EXPECT_EQ(QColor(image.pixel(headerPoint(3))), HouseStyle::kGridHeader);

    const QRect amount = grid->visualRect(cell(0, 2));
    EXPECT_EQ(QColor(image.pixel(inGrid(amount, amount.width() - 3, amount.height() - 3))),
              HouseStyle::kAmountColumn);
    const QRect other = grid->visualRect(cell(1, 1));
    EXPECT_EQ(QColor(image.pixel(inGrid(other, other.width() - 3, other.height() - 3))),
              HouseStyle::kPagePanel);

    // The amount header's text is white, never black.
    bool white = false;
    const int left = header->sectionViewportPosition(2);
    for (int x = left + 2; x < left + 40; ++x) {
        for (int y = 2; y < header->height() - 2; ++y) {
            const QRgb pixel = image.pixel(header->mapTo(grid, QPoint(x, y)));
            white = white || qGray(pixel) > 230;
            EXPECT_FALSE(dark(pixel)) << x << "," << y;
        }
    }
    EXPECT_TRUE(white);
}

TEST_F(PaintedGridTest, AmountTextStartsTwoPixelsInExactlyAsTyped) {
    open(SectionId::Expense);
    sheet.section(SectionId::Expense).setCell(1, 2, "|$1,2");
    grid->viewport()->update();
    const QImage image = drawn();
    const QRect amount = grid->visualRect(cell(1, 2));
    int firstX = -1;
    int firstY = -1;
    for (int x = 0; x < 20 && firstX < 0; ++x) {
        for (int y = 0; y < amount.height() - 1; ++y) {
            if (dark(image.pixel(inGrid(amount, x, y)))) {
                firstX = x;
                break;
            }
        }
    }
    for (int y = 0; y < amount.height() - 1 && firstY < 0; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (dark(image.pixel(inGrid(amount, x, y)))) {
                firstY = y;
                break;
            }
        }
    }
    EXPECT_GE(firstX, 2);
    EXPECT_LE(firstX, 4);
    EXPECT_GE(firstY, 2);
}

} // namespace
