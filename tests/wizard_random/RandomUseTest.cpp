// Long random runs of keys, clicks and wheel turns on the wizard window, sent
// through the window as the window system sends them. After every event no
// cell may have changed but the one being typed into or the one under a
// picker the user chose from, and no page whose tab is hidden may be current.
#include "support/Wheel.h"
#include "support/WizardFixture.h"
#include "wizard/Tfrmmain.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/EntryGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <random>

namespace {

// Each seed runs this many random actions, with a full check after each one.
constexpr int kSteps = 2500;

// A kept budget with enough rows in every grid to scroll.
QByteArray longBudget() {
    // A header line and then 30 rounds of four rows, one row for each section, so each grid gets
    // 30 rows. For example, i = 7 gives "Income 7" at "3 Monthly" and 70, and "Expense 7" under
    // Food at 75. Every fifth round has an empty frequency.
    QByteArray bytes = "H,Citizen,Ann,Monthly,2000,0,Bob,Weekly,500\r\n";
    const char* const frequencies[] = {"Weekly", "Monthly", "3 Monthly", "Annually", ""};
    for (int i = 0; i < 30; ++i) {
        const QByteArray n = QByteArray::number(i);
        const char* often = frequencies[i % 5];
        bytes += "R,Income,Income " + n + "," + often + ",Family," + n + "0\r\n";
        bytes += "R,Expense,Expense " + n + "," + often + "," + (i % 3 ? "Food" : "Housing") + "," +
                 n + "5\r\n";
        bytes += "R,Long Term,Item " + n + "," + QByteArray::number(i % 7 + 1) + ",Housing," + n +
                 "00\r\n";
        bytes += "R,Savings,Saving " + n + "," + (i % 2 ? "Weekly" : "Fortnightly") + ",Food," + n +
                 "\r\n";
    }
    return bytes;
}

// One key to send, with the modifiers held for it.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Tab and Down appear twice, so they are drawn twice as often as the other keys. Shift+Tab is sent
// as Backtab with Shift, the form a window system delivers it in.
const Key kKeys[] = {
    {Qt::Key_A, {}},
    {Qt::Key_M, {}},
    {Qt::Key_W, {}},
    {Qt::Key_1, {}},
    {Qt::Key_5, {}},
    {Qt::Key_0, {}},
    {Qt::Key_Period, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Return, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Tab, Qt::ControlModifier},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_F2, {}},
    {Qt::Key_F4, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_PageDown, {}},
};

// Parameterised by the seed, so that a failing run can be replayed exactly from its seed.
class RandomUseTest : public WizardTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // A snapshot taken before each action: the cells compared afterwards, plus the cells that
    // action is allowed to change.
    struct Seen {
        QList<QStringList> cells;   // per grid, row by row
        QList<QModelIndex> editing; // per grid: the cell being typed into
        QList<QList<QPair<CellPicker*, QModelIndex>>> pickers; // per grid: shown pickers' cells
    };

    // The four grids are found once here. Each picker found now reports its activation into
    // chosenBy, which the test clears before every action.
    void SetUp() override {
        startKeptBudget(longBudget());
        pages = child<QTabWidget>(QStringLiteral("PageControl1"));
        grids = wizard->findChildren<EntryGrid*>();
        ASSERT_EQ(grids.size(), 4);
        for (EntryGrid* grid : grids) {
            for (CellPicker* picker : grid->findChildren<CellPicker*>()) {
                QObject::connect(picker, &QComboBox::activated,
                                 [this, picker] { chosenBy.append(picker); });
            }
        }
    }

    QString text(EntryGrid* grid, int row, int column) const {
        return grid->model()->index(row, column).data().toString();
    }

    // An open cell editor shows as a visible line edit sitting directly on the grid's viewport.
    static bool isTypedInto(EntryGrid* grid) {
        const auto editors = grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        return std::any_of(editors.begin(), editors.end(),
                           [](const QLineEdit* editor) { return editor->isVisible(); });
    }

    // Cells are flattened four columns per row, so index i maps back to row i / 4 and column i % 4
    // in check(). Only grids with an open editor record an editing cell; the others record an
    // invalid index, which matches no real cell.
    Seen look() const {
        Seen seen;
        for (EntryGrid* grid : grids) {
            QStringList cells;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                for (int column = 0; column < 4; ++column) {
                    cells << text(grid, row, column);
                }
            }
            seen.cells << cells;
            seen.editing << (isTypedInto(grid) ? grid->currentIndex() : QModelIndex());
            QList<QPair<CellPicker*, QModelIndex>> pickers;
            for (CellPicker* picker : grid->findChildren<CellPicker*>()) {
                if (picker->isVisible()) {
                    // The cell a picker covers is taken from a point 2 pixels inside its top-left
                    // corner.
                    pickers.append({picker, grid->indexAt(picker->pos() + QPoint(2, 2))});
                }
            }
            seen.pickers << pickers;
        }
        return seen;
    }

    QWindow* handle() const { return wizard->windowHandle(); }

    // Every click and wheel position is given in the wizard window's own coordinates, because the
    // events are sent to its window handle.
    QPoint inWindow(QWidget* widget, QPoint pos) const { return widget->mapTo(wizard.get(), pos); }

    EntryGrid* shownGrid() const {
        for (EntryGrid* grid : grids) {
            if (grid->isVisible()) {
                return grid;
            }
        }
        return nullptr;
    }

    // A point over a random cell of the grid on show, or over a random tab.
    QPoint somewhere(std::mt19937& random) const {
        EntryGrid* grid = shownGrid();
        // When a grid is on show, four times in five the point lands on a visible cell.
        if (grid && random() % 5 != 0) {
            const int top = grid->rowAt(0);
            // rowAt() gives -1 when the last row ends above the viewport's bottom edge; the last
            // row is then taken instead. With all 30 rows on show, top is 0 and last is 29.
            const int bottom = grid->rowAt(grid->viewport()->height() - 1);
            const int last = bottom < 0 ? grid->model()->rowCount() - 1 : bottom;
            const int row =
                top + static_cast<int>(random() % static_cast<unsigned>(last - top + 1));
            const int column = static_cast<int>(random() % 4);
            const QRect rect = grid->visualRect(grid->model()->index(row, column));
            return inWindow(grid->viewport(), rect.center());
        }
        // On a page with no grid, the pay frequency list is hit half the time instead of a tab.
        if (!grid && random() % 2 == 0) {
            auto* list = child<QComboBox>(QStringLiteral("cbfrequency"));
            return inWindow(list, list->rect().center());
        }
        QTabBar* bar = pages->tabBar();
        const int tab = static_cast<int>(random() % static_cast<unsigned>(pages->count()));
        // A hidden tab has an invalid rect, so a random point along the tab bar's top strip is
        // used instead.
        const QRect rect = bar->tabRect(tab);
        return inWindow(bar, rect.isValid() ? rect.center()
                                            : QPoint(static_cast<int>(random() % 600), 8));
    }

    QString act(std::mt19937& random) {
        // The ranges that follow, out of 100: 30 for an item of an open list, 25 for keys (55 with
        // no list open), 25 for clicks, 15 for the wheel, 3 for Next, and the rest for Previous.
        const unsigned what = random() % 100;
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && what < 30) {
            // An item of the open list.
            auto* view = popup->findChild<QAbstractItemView*>();
            const int rows = view->model()->rowCount();
            const int row = static_cast<int>(random() % static_cast<unsigned>(rows));
            // The item's centre is mapped into the popup's coordinates, because the click goes to
            // the popup's own window.
            const QPoint at = view->viewport()->mapTo(
                popup, view->visualRect(view->model()->index(row, 0)).center());
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
            return QStringLiteral("click list item %1").arg(row);
        }
        if (what < 55) {
            // The key goes to the window, which passes it to whatever widget has the focus, as it
            // would for a real key press.
            const Key& key = kKeys[random() % std::size(kKeys)];
            QWidget* focus = QApplication::focusWidget();
            const bool pressing = key.key == Qt::Key_Return || key.key == Qt::Key_Space;
            if (pressing && !popup && qobject_cast<QPushButton*>(focus)) {
                return QStringLiteral("(no press on a button)"); // it would open a window
            }
            // Described before the key, which may close the widget it goes to.
            const QString done =
                QStringLiteral("key %1+%2 on %3")
                    .arg(key.key, 0, 16)
                    .arg(key.modifiers.toInt(), 0, 16)
                    .arg(focus ? focus->objectName() + QLatin1Char(' ') +
                                     QString::fromLatin1(focus->metaObject()->className())
                               : QStringLiteral("nothing"));
            QTest::keyClick(handle(), static_cast<Qt::Key>(key.key), key.modifiers);
            return done;
        }
        if (what < 80) {
            const QPoint at = somewhere(random);
            QTest::mouseClick(handle(), Qt::LeftButton, {}, at);
            return QStringLiteral("click %1,%2").arg(at.x()).arg(at.y());
        }
        if (what < 95) {
            const QPoint at = somewhere(random);
            // One wheel notch, in either direction.
            const int delta = random() % 2 ? -120 : 120;
            turnWheel(wizard.get(), at, delta);
            return QStringLiteral("wheel %1 at %2,%3").arg(delta).arg(at.x()).arg(at.y());
        }
        // On the last page there is no Next, so this slot falls through to Previous.
        if (what < 98 && pages->currentIndex() < pages->count() - 1) {
            clickButton(QStringLiteral("pbnext"));
            return QStringLiteral("Next");
        }
        if (shown(QStringLiteral("pbprevious"))) {
            clickButton(QStringLiteral("pbprevious"));
            return QStringLiteral("Previous");
        }
        return QStringLiteral("(nothing)");
    }

    // The cells that may change: the one being typed into, and the one under
    // a picker the user chose from by click or key (never by the wheel).
    void check(const Seen& before, bool wheel, const QStringList& trail) {
        const Seen after = look();
        for (qsizetype g = 0; g < grids.size(); ++g) {
            // The open editor's cell is always allowed to change. A shown picker's cell is allowed
            // only if that picker was activated during this step, and never after a wheel turn.
            QList<QModelIndex> allowed{before.editing[g]};
            for (const auto& [picker, cell] : before.pickers[g]) {
                if (!wheel && chosenBy.contains(picker)) {
                    allowed.append(cell);
                }
            }
            const QStringList& was = before.cells[g];
            const QStringList& now = after.cells[g];
            // No action may add or remove rows in any grid.
            ASSERT_EQ(was.size(), now.size());
            for (qsizetype i = 0; i < was.size(); ++i) {
                if (was[i] == now[i]) {
                    continue;
                }
                const QModelIndex cell =
                    grids[g]->model()->index(static_cast<int>(i / 4), static_cast<int>(i % 4));
                // The message carries the most recent steps, so a failure can be followed back to
                // the actions that led to it.
                ASSERT_TRUE(allowed.contains(cell))
                    << grids[g]->objectName().toStdString() << " row " << cell.row() << " column "
                    << cell.column() << ": \"" << was[i].toStdString() << "\" became \""
                    << now[i].toStdString() << "\" after\n"
                    << trail.join(QLatin1Char('\n')).toStdString();
            }
        }
        // Checked after every event: the current page must always be one whose tab is visible.
        ASSERT_TRUE(pages->isTabVisible(pages->currentIndex()))
            << "hidden page " << pages->currentIndex() << " is current after\n"
            << trail.join(QLatin1Char('\n')).toStdString();
    }

    QTabWidget* pages = nullptr;
    QList<EntryGrid*> grids;
    // Pickers activated during the current action. It is filled by the connections made in SetUp.
    QList<QComboBox*> chosenBy;
};

TEST_P(RandomUseTest, OnlyTheEditedCellChangesAndHiddenPagesStayOutOfReach) {
    // A fixed seed makes the sequence of actions, and so any failure, repeatable.
    std::mt19937 random(GetParam());
    QStringList trail;
    for (int step = 0; step < kSteps; ++step) {
        const Seen before = look();
        // Cleared before acting, so that only this action's choices from a picker count as the
        // user's.
        chosenBy.clear();
        const QString action = act(random);
        trail.append(QStringLiteral("%1: %2").arg(step).arg(action));
        // Only the last 12 steps are kept for the failure message.
        if (trail.size() > 12) {
            trail.removeFirst();
        }
        // Wheel turns are recognised by the prefix that act() gives to their description.
        check(before, action.startsWith(QStringLiteral("wheel")), trail);
        // An ASSERT inside check() returns only from check(), so the loop has to stop here itself.
        if (HasFatalFailure()) {
            return;
        }
    }
    // Whatever the run did, the messages it raised were recorded, not shown.
    SUCCEED() << messages.shown().size() << " messages";
}

// Four separate runs, one for each seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::Values(1u, 7u, 42u, 2024u));

} // namespace
