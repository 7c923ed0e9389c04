#pragma once

#include "common/Services.h"
#include "support/FixedClock.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessages.h"
#include "support/TempDataDir.h"

#include <QList>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class EntryGrid;
class QComboBox;
class Tfrmeasyadditionalearner;
class Tfrmmain;
class Tloadingform;

// The wizard window with the welcome window and the Partner's Details dialog
// as the program creates them, a data directory of its own, recorded
// messages and shell opens, and a driver for the modal windows.
class WizardTest : public ::testing::Test {
protected:
    WizardTest();
    ~WizardTest() override;

    // A small catalogue with personal, business and shared lines, and a links file.
    void writeCatalogue();
    void writeLinks();
    // A saved budget: Ann Citizen (pay 2000 "monthly" in lower case), partner
    // Bob, one Income, two Expense, one Long Term and one Savings row.
    static QByteArray savedBudget();
    void writeBudget(const QByteArray& bytes = savedBudget());

    // Creates the windows, shows the wizard, answers the welcome window and
    // waits until its start-up has run.
    void start();
    // The data files without a budget, then start(): the first run of a new budget.
    void startNewBudget();
    // The data files and a saved budget, kept with Yes, then start().
    void startKeptBudget(const QByteArray& budget = savedBudget());

    template <typename T> T* child(const QString& name) const {
        T* found = window().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QWidget& window() const;
    QWidget* currentPage() const;
    int position() const;
    QString step() const;
    // The name of the one guidance text shown ("Memo1".."Memo8").
    QString shownMemo() const;
    bool shown(const QString& name) const;

    void type(const QString& boxName, const QString& text);
    // Picks an item with the keyboard, as a user would (raises the pick).
    static void pick(QComboBox* list, const QString& text);
    void fillBasicDetails();
    void clickButton(const QString& name);
    void pressNext() { clickButton(QStringLiteral("pbnext")); }
    // Moves the keyboard focus on from a box (raises its exit handler).
    void leave(const QString& boxName);
    // A mouse press on a cell of a grid: a cell selection.
    static void clickCell(EntryGrid* grid, int row, int column);
    // Types into a cell and ends the typing with Return, which moves nothing.
    static void typeIntoCell(EntryGrid* grid, int row, int column, const QString& text);
    // A key where a user's keys go: to the widget with the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    TempDataDir dir;
    RecordingMessages messages;
    FixedClock clock;
    QList<QUrl> opened;
    Services services;
    std::unique_ptr<ModalDriver> driver;
    std::unique_ptr<Tfrmmain> wizard;
    std::unique_ptr<Tloadingform> welcome;
    std::unique_ptr<Tfrmeasyadditionalearner> partner;
};
