// Random runs of what a user means to do with a kept budget, sent to the
// wizard as a person's keys and clicks through a real X server, with pauses
// between them from none to 300 ms: type into cells after a click or after
// keys that move, choose from pickers by mouse and by keyboard, undo and redo,
// the Partner's Details left by OK or Cancel, pages changed by Next, Previous
// and their tabs. A model of the intended budget follows each intent; after
// every one the program's budget, page and current cell equal the model's,
// and the Summary shows the model's own totals to the cent.
#include "BudgetModel.h"
#include "Script.h"
#include "support/WizardFixture.h"
#include "support/XInput.h"
#include "support/XServer.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/grids/CellPicker.h"
#include "wizard/grids/EntryGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <random>

namespace {

// Set in main before any test runs. SetUp reads it to skip every test when no X server started.
XServer* theServer = nullptr;

// Rows per section. Moves and commits check against it so that the keys never try to leave the
// grid.
constexpr int kRows = 8;
// Intents per seed. After each one the program is compared with the model.
constexpr int kIntents = 20;

// Section words as written in the budget file and in failure messages, indexed by SectionId value.
const char* const kSectionWords[] = {"Income", "Expense", "Long Term", "Savings"};

// Ann's budget as saved: eight rows in each section, some with amounts.
std::array<QList<Row>, 4> keptRows() {
    // Rows 0, 3 and 6 have no amount, and the others have 10 × (i + 1), so row 1 holds 20. Income
    // rows cycle Weekly, Monthly, an empty frequency and Fortnightly. The empty frequency has no
    // factor and so adds nothing to a total.
    std::array<QList<Row>, 4> rows;
    const QStringList often = {"Weekly", "Monthly", "", "Fortnightly"};
    for (int i = 0; i < kRows; ++i) {
        const QString n = QString::number(i);
        const QString amount = i % 3 == 0 ? QString() : QString::number(10 * (i + 1));
        rows[0].append({QStringLiteral("Family"), "Income " + n, amount, often[i % 4]});
        rows[1].append({i % 2 ? QStringLiteral("Food") : QStringLiteral("Housing"), "Bill " + n,
                        amount, i % 2 ? QStringLiteral("Weekly") : QStringLiteral("3 Monthly")});
        // Long-term HowOften values run from 1 to 5, the numbers figures() divides an amount by.
        rows[2].append(
            {QStringLiteral("Housing"), "Item " + n, amount, QString::number(i % 5 + 1)});
        rows[3].append({QStringLiteral("Food"), "Saving " + n, amount,
                        i % 2 ? QStringLiteral("Weekly") : QStringLiteral("Monthly")});
    }
    return rows;
}

BudgetDetails keptDetails() {
    BudgetDetails details;
    details.lastName = QStringLiteral("Nguyen");
    details.firstName = QStringLiteral("Ann");
    details.payFrequency = QStringLiteral("Monthly");
    details.payPerPeriod = QStringLiteral("2000");
    details.partnerFirstName = QStringLiteral("Bob");
    details.partnerPayFrequency = QStringLiteral("Weekly");
    details.partnerPayPerPeriod = QStringLiteral("500");
    return details;
}

// A budget file built from the same data the model starts with: one H line for the details, then
// one R line per row.
QByteArray budgetFile() {
    const BudgetDetails d = keptDetails();
    QString text = QStringLiteral("H,%1,%2,%3,%4,0,%5,%6,%7\r\n")
                       .arg(d.lastName, d.firstName, d.payFrequency, d.payPerPeriod,
                            d.partnerFirstName, d.partnerPayFrequency, d.partnerPayPerPeriod);
    const auto rows = keptRows();
    for (std::size_t s = 0; s < rows.size(); ++s) {
        for (const Row& row : rows[s]) {
            // The fields are written in the file's order, not the Row's: section word,
            // description, frequency, category, amount.
            text += QStringLiteral("R,%1,%2,%3,%4,%5\r\n")
                        .arg(QString::fromLatin1(kSectionWords[s]), row[1], row[3], row[0], row[2]);
        }
    }
    // Encoded as Latin-1 bytes with CRLF line ends.
    return text.toLatin1();
}

// The inverse of pageOf. BasicDetails, Summary and NextStep have no grid and give nullopt.
std::optional<SectionId> sectionOf(WizardPage page) {
    for (const SectionId id : kSections) {
        if (BudgetModel::pageOf(id) == page) {
            return id;
        }
    }
    return std::nullopt;
}

// Screen coordinates, the space XInput moves the pointer in.
QPoint centreOf(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

// Each instance runs one seed, so a failing run can be replayed from its seed.
class WizardModelTest : public WizardTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Skips the test when there is no X server for real events. Without the X test extension, keys
    // and clicks cannot be sent, so that is a failure.
    void SetUp() override {
        if (!theServer->running()) {
            GTEST_SKIP() << "No X server for real events: " << theServer->error().toStdString();
        }
        ASSERT_TRUE(input.ready()) << "the X test extension is missing";
        startKeptBudget(budgetFile());
        ASSERT_TRUE(wizard->isVisible());
        // From here on the person answers every window, the Partner's Details too.
        ASSERT_TRUE(driver->allTaken());
        // With the driver gone, any window that opens later is answered only by the scripted keys
        // and clicks.
        driver.reset();
        messages.clear();
        // The model's sheet is filled from the same rows as the file, so both start from the same
        // budget.
        BudgetSheet sheet;
        const auto rows = keptRows();
        for (const SectionId id : kSections) {
            sheet.section(id).reset();
            for (const Row& row : rows[static_cast<std::size_t>(id)]) {
                sheet.section(id).place(row);
            }
        }
        model = std::make_unique<BudgetModel>(sheet, keptDetails());
        wizard->activateWindow();
        wizard->raise();
        // Keys go to the active window, so the test waits up to 5 s for the wizard to hold focus
        // before anything is sent.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == wizard.get(); }, 5000));
        // Seeded last, so a given seed draws the same sequence of intents every time.
        random.seed(GetParam());
    }

    // --- what a person does ---------------------------------------------------

    int pause() {
        // Mostly fast, as a practised typist; sometimes a hesitation.
        return std::uniform_int_distribution<int>(0, 99)(random) < 60
                   ? std::uniform_int_distribution<int>(0, 30)(random)
                   : std::uniform_int_distribution<int>(31, 300)(random);
    }
    // count must be at least 1, otherwise the distribution's upper bound falls below its lower
    // bound.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    template <typename T> const T& pickFrom(const QList<T>& list) {
        return list.at(pick(static_cast<int>(list.size())));
    }

    // `aim`: the least a person takes to find the place. An item of a list
    // that has just opened takes the double-click time at least; a list
    // takes no quicker release as a choice.
    void click(std::function<QPoint()> where, int aim = 0) {
        // The position is worked out only when the step runs, so it reflects the layout at that
        // moment, for example a list that opened after the script was built. The press waits at
        // least 20 ms after the move.
        script.then(aim + pause(), [this, where] { input.move(where()); });
        script.then(pause() + 20, [this] { input.button(true); });
        script.then(pause(), [this] { input.button(false); });
    }
    void typeText(const QString& text) {
        for (const QChar character : text) {
            // One script step per character, each after its own pause.
            script.then(pause(), [this, character] { input.type(character); });
        }
    }
    void key(const char* name, std::initializer_list<const char*> held = {}) {
        // The modifier names are copied into a vector because the initializer list does not live
        // until the step runs. At most two modifiers are sent.
        const std::vector<const char*> modifiers(held);
        script.then(pause(), [this, name, modifiers] {
            if (modifiers.empty()) {
                input.key(name);
            } else if (modifiers.size() == 1) {
                input.key(name, {modifiers[0]});
            } else {
                input.key(name, {modifiers[0], modifiers[1]});
            }
        });
    }

    EntryGrid* gridOf(SectionId id) const {
        const char* names[] = {"gridincome", "gridexpenses", "gridlongterm", "gridsavings"};
        // Found by object name, with the names in SectionId order.
        return wizard->findChild<EntryGrid*>(QString::fromLatin1(names[static_cast<int>(id)]));
    }
    QPoint cellCentre(const BudgetModel::Cell& cell) const {
        EntryGrid* grid = gridOf(cell.section);
        const QModelIndex index = grid->model()->index(cell.row, cell.column);
        // visualRect is in viewport coordinates, so the point is mapped from the viewport rather
        // than from the grid.
        return grid->viewport()->mapToGlobal(grid->visualRect(index).center());
    }
    static bool isPickerColumn(SectionId id, int column) {
        // Matches choices(): a long-term HowOften cell is typed into and has no picker.
        return column == Column::Category ||
               (column == Column::HowOften && id != SectionId::LongTerm);
    }
    CellPicker* pickerOf(SectionId id, int column) const {
        EntryGrid* grid = gridOf(id);
        return column == Column::Category ? grid->categoryPicker() : grid->frequencyPicker();
    }

    // The texts include other letter cases and names outside the lists, such as "Misc" and
    // "Fortnight", so that the spelling rules of kept() are exercised.
    QString textFor(SectionId id, int column) {
        switch (column) {
        case Column::Category:
            return pickFrom(
                QStringList{"Food", "food", "HOUSING", "Family", "Misc", "other income"});
        case Column::Description:
            return pickFrom(QStringList{"Gym", "Rates", "Pet food", "Phone", "Bus", "Gift"});
        case Column::Amount:
            return pickFrom(QStringList{"12", "35.50", "250", "19.99", "7.75", "120", "60"});
        default:
            if (id == SectionId::LongTerm) {
                // A long-term HowOften value is a number from 1 to 9.
                return QString::number(pick(9) + 1);
            }
            return pickFrom(QStringList{"monthly", "Weekly", "FORTNIGHTLY", "3 monthly", "annually",
                                        "Fortnight", "this time only", "4 Weekly"});
        }
    }

    // Leaves a cell being typed into, by one of the keys a person uses for it.
    void commit(const BudgetModel::Cell& cell) {
        // Draws 0 for Return, 1 for Tab or 2 for Down, and the model's current cell follows the
        // key. Tab from the last cell and Down from the last row would leave the grid, so Return
        // is sent instead and the cell stays current.
        const int choice = pick(3);
        if (choice == 1 && !(cell.row == kRows - 1 && cell.column == 3)) {
            key("Tab");
            // Tab from the last column wraps to column 0 of the next row.
            const int next = cell.column == 3 ? 0 : cell.column + 1;
            model->select({cell.section, cell.column == 3 ? cell.row + 1 : cell.row, next});
        } else if (choice == 2 && cell.row < kRows - 1) {
            key("Down");
            model->select({cell.section, cell.row + 1, cell.column});
        } else {
            key("Return");
        }
    }

    QString clickAndType(SectionId id) {
        BudgetModel::Cell cell{id, pick(kRows), pick(4)};
        // Often the cell just made current, by an undo say, clicked to be typed again.
        if (const auto current = model->current(id); current && pick(3) == 0) {
            cell = *current;
        }
        // A picker over the current cell opens its list when clicked: a person
        // who means to type there just types.
        const bool overPicker = isPickerColumn(id, cell.column) && model->current(id) == cell;
        // Without the grid focused, the typed keys would not reach the cell. Returning an empty
        // text makes nextIntent draw another intent.
        if (overPicker && model->focusedGrid() != id) {
            return {};
        }
        if (!overPicker) {
            click([this, cell] { return cellCentre(cell); });
            model->select(cell);
        }
        const QString text = textFor(id, cell.column);
        typeText(text);
        model->type(cell, text);
        commit(cell);
        return QStringLiteral("type '%1' into %2,%3").arg(text).arg(cell.row).arg(cell.column);
    }

    // A typo the program refuses, taken back, and the cell typed again at once:
    // the keys must land in the cell clicked, not move the grid.
    QString typoThenRetype(SectionId id) {
        // The row is drawn below the last one so that Down after the typo always has a row to move
        // to.
        const BudgetModel::Cell cell{id, pick(kRows - 1), Column::Amount};
        click([this, cell] { return cellCentre(cell); });
        model->select(cell);
        const QString typo = QStringLiteral("1,000.50");
        typeText(typo);
        // The model records the typo as typed so the Ctrl+Z that follows has a step to take back.
        // The undo restores the cell and makes it current again.
        model->type(cell, typo);
        key("Down");
        model->select({cell.section, cell.row + 1, cell.column});
        key("z", {"Control_L"});
        model->undo();
        // Allows the program's message about invalid amounts for this intent only. The test loop
        // clears the flag afterwards.
        invalidAmountsExpected = true;
        const QString text = textFor(id, cell.column);
        click([this, cell] { return cellCentre(cell); });
        model->select(cell);
        typeText(text);
        model->type(cell, text);
        commit(cell);
        return QStringLiteral("type '%1' into %2,%3, Down, undo, type '%4' there")
            .arg(typo)
            .arg(cell.row)
            .arg(cell.column)
            .arg(text);
    }

    QString moveAndType(SectionId id) {
        std::optional<BudgetModel::Cell> at = model->current(id);
        // Arrow keys move the cell only while the grid holds the keys and has a current cell.
        // Otherwise this intent does nothing.
        if (model->focusedGrid() != id || !at) {
            return {};
        }
        QStringList keys;
        // One to three moves are made. A move that would leave the grid is skipped but still
        // counts, so fewer keys may be sent.
        for (int i = pick(3) + 1; i > 0; --i) {
            BudgetModel::Cell to = *at;
            const int move = pick(6);
            if (move == 0 && !(at->row == kRows - 1 && at->column == 3)) {
                to.column == 3 ? (to.column = 0, ++to.row) : ++to.column;
                key("Tab");
                keys << "Tab";
            } else if (move == 1 && !(at->row == 0 && at->column == 0)) {
                // Shift+Tab from column 0 wraps back to the last column of the row above.
                to.column == 0 ? (to.column = 3, --to.row) : --to.column;
                key("Tab", {"Shift_L"});
                keys << "Shift+Tab";
            } else if (move == 2 && at->row > 0) {
                --to.row;
                key("Up");
                keys << "Up";
            } else if (move == 3 && at->row < kRows - 1) {
                ++to.row;
                key("Down");
                keys << "Down";
            } else if (move == 4 && at->column > 0) {
                --to.column;
                key("Left");
                keys << "Left";
            } else if (move == 5 && at->column < 3) {
                ++to.column;
                key("Right");
                keys << "Right";
            } else {
                continue;
            }
            model->select(to);
            at = to;
        }
        const QString text = textFor(id, at->column);
        typeText(text);
        model->type(*at, text);
        commit(*at);
        return QStringLiteral("%1 then type '%2' into %3,%4")
            .arg(keys.join(' '), text)
            .arg(at->row)
            .arg(at->column);
    }

    QString choose(SectionId id, bool byKeys) {
        // A LongTerm grid has a list only for its category column. The other grids choose column 0
        // or column 3 with even odds.
        const int column = id == SectionId::LongTerm ? 0 : (pick(2) == 0 ? 0 : 3);
        const BudgetModel::Cell cell{id, pick(kRows), column};
        const QStringList items = BudgetModel::choices(id, column);
        const int target = pick(static_cast<int>(items.size()));
        const bool current = model->current(id) == cell;
        // Keys can open the list of an already current cell only while its grid holds the keys. If
        // it does not, the intent is dropped. A cell that is not current is clicked first, which
        // focuses the grid.
        if (byKeys && current && model->focusedGrid() != id) {
            return {};
        }
        if (!current) {
            click([this, cell] { return cellCentre(cell); });
            model->select(cell);
        }
        CellPicker* picker = pickerOf(id, column);
        const auto listShown = [picker] { return picker->view()->isVisible(); };
        if (byKeys) {
            switch (pick(3)) {
            case 0:
                // F4, Space and Alt+Down are the three keys tried for opening the list.
                key("F4");
                break;
            case 1:
                key("space");
                break;
            default:
                key("Down", {"Alt_L"});
                break;
            }
            script.waitFor(listShown, "the list to open");
            // As a person does: the arrows until the wanted item is lit, from
            // wherever the list opened (where the pointer rests can light one).
            auto sentFrom = std::make_shared<std::optional<int>>();
            // Polled until done: each poll sends one arrow toward the target, but only after the
            // lit row has changed since the last arrow. Example: the list opens at row 0 and the
            // target is 2. Down is sent, polls wait until row 1 is lit, Down is sent again, and
            // row 2 ends the wait.
            script.waitFor(
                [this, picker, target, sentFrom] {
                    const int at = picker->view()->currentIndex().row();
                    if (*sentFrom == at) {
                        return false; // the last key is still on its way
                    }
                    if (at == target) {
                        return true;
                    }
                    *sentFrom = at;
                    input.key(at < target ? "Down" : "Up");
                    return false;
                },
                "the item to be lit");
            key("Return");
        } else {
            click([picker] { return centreOf(picker); });
            script.waitFor(listShown, "the list to open");
            // The item click waits at least the double-click interval after the list opened, so
            // the list does not take the second click as a quick release.
            click(
                [picker, target] {
                    QAbstractItemView* view = picker->view();
                    return view->viewport()->mapToGlobal(
                        view->visualRect(view->model()->index(target, 0)).center());
                },
                QApplication::doubleClickInterval());
            // The model takes a mouse choice as leaving no grid with the keys.
            model->setFocusedGrid(std::nullopt);
        }
        // Both paths wait for the list to close before the choice is recorded. Several choices on
        // one cell in a visit merge into one step.
        script.waitFor([picker] { return !picker->view()->isVisible(); }, "the list to close");
        model->choose(cell, items.at(target));
        return QStringLiteral("choose '%1' at %2,%3 by %4")
            .arg(items.at(target))
            .arg(cell.row)
            .arg(column)
            .arg(byKeys ? "keys" : "mouse");
    }

    QString partnerDetails() {
        const bool ok = pick(2) == 0;
        // Only the partner's fields change. The frequency is drawn from the four pay frequencies,
        // the same list a Savings HowOften cell offers.
        BudgetDetails wanted = model->details();
        wanted.partnerFirstName = pickFrom(QStringList{"Bob", "Robin", "Sam"});
        wanted.partnerPayPerPeriod = pickFrom(QStringList{"500", "3800", "5000", "1250.50"});
        const int frequency = pick(4);
        wanted.partnerPayFrequency = BudgetModel::choices(SectionId::Savings, 3).at(frequency);
        QWidget* dialog = partner.get();
        const auto box = [dialog](const char* name) {
            return dialog->findChild<QWidget*>(QString::fromLatin1(name));
        };
        click([this] { return centreOf(wizard->findChild<QWidget*>("pbadditional")); });
        script.waitFor([dialog] { return dialog->isVisible() && dialog->isActiveWindow(); },
                       "Partner's Details");
        for (const auto& [name, text] : {std::pair{"edfirst", wanted.partnerFirstName},
                                         std::pair{"edperpay", wanted.partnerPayPerPeriod}}) {
            click([box, name = name] { return centreOf(box(name)); });
            // Ctrl+A selects the field's text so that typing replaces it.
            key("a", {"Control_L"});
            typeText(text);
        }
        click([box] { return centreOf(box("cbfrequency")); });
        script.waitFor(
            [box] { return static_cast<QComboBox*>(box("cbfrequency"))->view()->isVisible(); },
            "the frequencies");
        click(
            [box, frequency] {
                QAbstractItemView* view = static_cast<QComboBox*>(box("cbfrequency"))->view();
                return view->viewport()->mapToGlobal(
                    view->visualRect(view->model()->index(frequency, 0)).center());
            },
            QApplication::doubleClickInterval());
        // OK or Cancel is clicked only after the frequency list has closed.
        script.waitFor(
            [box] { return !static_cast<QComboBox*>(box("cbfrequency"))->view()->isVisible(); },
            "the frequencies to close");
        click([box, ok] { return centreOf(box(ok ? "pbok" : "pbcancel")); });
        script.waitFor([dialog] { return !dialog->isVisible(); }, "Partner's Details to close");
        // Only OK changes the model. If the values equal the present details, acceptPartner adds
        // no step. Either button leaves no grid focused.
        if (ok) {
            model->acceptPartner(wanted);
        }
        model->setFocusedGrid(std::nullopt);
        return QStringLiteral("Partner's Details %1, %2 %3 %4")
            .arg(ok ? "OK" : "Cancel", wanted.partnerFirstName, wanted.partnerPayPerPeriod,
                 wanted.partnerPayFrequency);
    }

    QString footer(const char* button) {
        // The button is found by its object name when the click runs.
        click([this, button] { return centreOf(wizard->findChild<QWidget*>(button)); });
        return QString::fromLatin1(button);
    }

    QString tab(WizardPage page) {
        auto* pages = wizard->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        click([pages, page, this] {
            // Tabs follow the model's page order, which changes once Summary moves, so the tab
            // index is the page's position there, read at click time.
            const int index = model->positionOf(page);
            return pages->tabBar()->mapToGlobal(pages->tabBar()->tabRect(index).center());
        });
        model->showTab(page);
        return QStringLiteral("tab of page %1").arg(static_cast<int>(page));
    }

    // One intent, chosen among those that make sense where the user is.
    QString nextIntent() {
        // Kinds 0 to 10 apply only to pages with a grid: typing, the typo, arrow moves and
        // choices, with kind 10 choosing by keys. Kinds 11 and 12 are undo and redo. Kind 13 opens
        // Partner's Details on BasicDetails. Kinds 14 and 15 press Next, 16 presses Previous, and
        // 17 to 19 click a revealed tab.
        const std::optional<SectionId> grid = sectionOf(model->page());
        for (;;) {
            const int kind = pick(20);
            QString done;
            if (grid && kind < 5) {
                done = clickAndType(*grid);
            } else if (grid && kind < 6) {
                done = typoThenRetype(*grid);
            } else if (grid && kind < 8) {
                done = moveAndType(*grid);
            } else if (grid && kind < 11) {
                done = choose(*grid, kind == 10);
            } else if (kind == 11 || kind == 12) {
                key(kind == 11 ? "z" : "y", {"Control_L"});
                done = kind == 11 ? QStringLiteral("undo") : QStringLiteral("redo");
                // Undo and redo are sent even with nothing to take back. The model then returns
                // false and stays as it was.
                kind == 11 ? model->undo() : model->redo();
            } else if (kind == 13 && model->page() == WizardPage::BasicDetails) {
                done = partnerDetails();
            } else if (kind == 14 || kind == 15) {
                if (model->page() != WizardPage::NextStep) {
                    done = footer("pbnext");
                    model->next();
                }
            } else if (kind == 16 && model->positionOf(model->page()) > 0) {
                done = footer("pbprevious");
                model->previous();
            } else if (kind >= 17) {
                QList<WizardPage> shown;
                for (int i = 0; i < 7; ++i) {
                    const WizardPage page = model->pageAt(i);
                    if (model->revealed(page) && page != model->page()) {
                        shown.append(page);
                    }
                }
                if (!shown.isEmpty()) {
                    done = tab(pickFrom(shown));
                }
            }
            // A draw that makes no sense where the user is leaves the text empty, and the loop
            // draws again.
            if (!done.isEmpty()) {
                return done;
            }
        }
    }

    // --- what the program shows ---------------------------------------------

    void expectTheModel(const QString& after) {
        // An ASSERT here returns only from this helper, so the test checks HasFatalFailure after
        // calling it.
        SCOPED_TRACE(("after " + after).toStdString());
        for (const SectionId id : kSections) {
            const BudgetSection& mine = model->sheet().section(id);
            const BudgetSection& theirs = wizard->sheet().section(id);
            ASSERT_EQ(theirs.rowCount(), mine.rowCount());
            for (int row = 0; row < mine.rowCount(); ++row) {
                for (int column = 0; column < 4; ++column) {
                    ASSERT_EQ(theirs.cell(row, column).toStdString(),
                              mine.cell(row, column).toStdString())
                        << kSectionWords[static_cast<int>(id)] << " row " << row << " column "
                        << column;
                }
            }
        }
        ASSERT_TRUE(wizard->details() == model->details())
            << wizard->details().partnerFirstName.toStdString() << " "
            << wizard->details().partnerPayPerPeriod.toStdString();
        // Besides the budget, the page on show and the shown grid's current cell must match the
        // model.
        ASSERT_EQ(static_cast<int>(currentPageOf()), static_cast<int>(model->page()));
        if (const std::optional<SectionId> id = sectionOf(model->page())) {
            if (const auto cell = model->current(*id)) {
                const QModelIndex current = gridOf(*id)->currentIndex();
                ASSERT_EQ(current.row(), cell->row);
                ASSERT_EQ(current.column(), cell->column);
            }
        }
        // The seven Summary labels are compared only while Summary is shown.
        if (model->page() == WizardPage::Summary) {
            const BudgetModel::Figures figures = model->figures();
            const std::pair<const char*, QString> labels[] = {
                {"lbtotalwages", figures.wages},       {"lbtotaladditional", figures.additional},
                {"lbtotalincome", figures.income},     {"lbtotalregulars", figures.regulars},
                {"lbtotallongterm", figures.longTerm}, {"lbtotalsavings", figures.savings},
                {"lbtotalexpenses", figures.expenses}};
            for (const auto& [name, figure] : labels) {
                ASSERT_EQ(child<QLabel>(QString::fromLatin1(name))->text().toStdString(),
                          figure.toStdString())
                    << name;
            }
        }
    }

    WizardPage currentPageOf() const {
        const QString name = currentPage()->objectName();
        const QStringList sheets = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                    "TabSheet5", "TabSheet6", "TabSheet7"};
        // The position of the sheet's name in this list is taken as the WizardPage value. An
        // unknown name gives -1.
        return static_cast<WizardPage>(sheets.indexOf(name));
    }

    XInput input;
    Script script;
    // Set by typoThenRetype. The test loop resets it after each intent.
    bool invalidAmountsExpected = false;
    std::unique_ptr<BudgetModel> model;
    std::mt19937 random;
};

TEST_P(WizardModelTest, TheBudgetIsWhatTheUserMeantAndTheSummaryAddsUp) {
    QStringList done;
    for (int i = 0; i < kIntents; ++i) {
        // The intent updates the model while its script is being built. The keys are sent only
        // when the script starts, and the program is compared once it has finished.
        done << nextIntent();
        script.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return script.finished(); }, 30000))
            << "stuck in: " << done.join(" / ").toStdString();
        ASSERT_TRUE(script.failure().isEmpty())
            << script.failure().toStdString() << " in: " << done.join(" / ").toStdString();
        // What was sent has reached the program and been handled, and what
        // that started on a timer has run.
        input.deliver();
        // The 80 ms wait lets work the program started on a timer run before the comparison.
        QTest::qWait(80);
        expectTheModel(done.join(QStringLiteral(" / ")));
        if (HasFatalFailure()) {
            return;
        }
        for (const RecordingMessages::Shown& box : messages.shown()) {
            // Every message box shown is a failure, except one about invalid amounts after a typo.
            if (invalidAmountsExpected && box.text.contains(QStringLiteral("invalid amounts"))) {
                continue;
            }
            ADD_FAILURE() << "unexpected message: " << box.text.toStdString() << " after "
                          << done.join(" / ").toStdString();
        }
        messages.clear();
        invalidAmountsExpected = false;
    }
    // The Summary at the end, however the run left it.
    if (model->revealed(WizardPage::Summary) && model->page() != WizardPage::Summary) {
        done << tab(WizardPage::Summary);
        script.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return script.finished(); }, 30000));
        input.deliver();
        QTest::qWait(80);
        expectTheModel(done.join(QStringLiteral(" / ")));
    }
}

// DAWNPATH_MODEL_SEEDS="1,2,3" runs other seeds, for a longer search.
std::vector<unsigned> seeds() {
    // Entries that are not whole numbers are ignored. When the variable is unset, its single empty
    // entry fails to convert, so the defaults 11, 23 and 37 are used.
    std::vector<unsigned> chosen;
    for (const QByteArray& seed : qgetenv("DAWNPATH_MODEL_SEEDS").split(',')) {
        bool ok = false;
        const unsigned value = seed.trimmed().toUInt(&ok);
        if (ok) {
            chosen.push_back(value);
        }
    }
    return chosen.empty() ? std::vector<unsigned>{11u, 23u, 37u} : chosen;
}

INSTANTIATE_TEST_SUITE_P(Seeds, WizardModelTest, ::testing::ValuesIn(seeds()));

} // namespace

// Without an X server, the offscreen platform still lets the application start, and then each test
// skips in SetUp.
int main(int argc, char** argv) {
    // The server is made before the application, which connects to it.
    XServer server;
    theServer = &server;
    if (server.running()) {
        // The application connects to the display named here, so it must be set before
        // QApplication is constructed.
        qputenv("DISPLAY", server.display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Fiscora - Dawnpath"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
