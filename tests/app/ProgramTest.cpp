// The whole program from the splash to the end, in a data folder of its own.
#include "app/StartUp.h"
#include "budget/DataFileNames.h"
#include "common/DataFolders.h"
#include "common/Services.h"
#include "support/FixedClock.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessages.h"
#include "support/TempDataDir.h"
#include "support/UnexpectedPrompts.h"
#include "wizard/Tfrmmain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Gives each test its own data folder, recorded message boxes, a fixed clock and a ModalDriver. A
// test first lists the windows it expects with the driver, then calls run. run starts the real
// start-up and returns only when the program has ended.
class ProgramTest : public ::testing::Test {
protected:
    // Puts in the data folder the two files the program reads at start: a catalogue with one
    // Expense category and one default row, and a links file. EndsWithoutTheCatalogue leaves the
    // catalogue out and writes only links, to make the start fail.
    void writeDataFiles() {
        dir.write(DataFileNames::kCatalogue, "C,Food,Expense,\r\nR,1,Expense,Groceries,Weekly,"
                                             "Food,,0\r\n");
        dir.write(DataFileNames::kLinks, "B,1,Watch\r\nM,1,intro.mp4\r\n");
    }
    // Runs `whileUp` once the wizard has started, then hands back the exit code.
    int run(std::function<void(Tfrmmain&)> whileUp) {
        // runProgram blocks in its own event loop until the program ends, so this 20 ms timer is
        // the only way to reach the wizard while it is up. On each tick it looks through every
        // top-level widget.
        QTimer poll;
        // Keeps whileUp to a single call, because the timer keeps firing until runProgram returns.
        bool done = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* wizard = qobject_cast<Tfrmmain*>(top);
                // The wizard exists, hidden, before start-up finishes. hasStarted keeps the step
                // from running too early.
                if (!done && wizard && wizard->hasStarted()) {
                    done = true;
                    // These names are recorded at the moment the wizard has started. The tests
                    // read them to tell which windows already existed then and which were made
                    // later.
                    for (QWidget* w : QApplication::topLevelWidgets()) {
                        topLevels << w->objectName();
                    }
                    // done is already set at this point. If the started wizard is hidden, whileUp
                    // never runs, and the program has to end some other way.
                    if (wizard->isVisible()) {
                        whileUp(*wizard);
                    }
                }
            }
        });
        // The timer starts before runProgram, so its first tick comes from inside the program's
        // own loop.
        poll.start(20);
        // The program's exit code: the tests expect 0 after the wizard closes normally, and 1 when
        // start-up gives up.
        return runProgram(*qApp, services, folders);
    }

    // The folder given to the program as services.dataDir. The catalogue and links are read from
    // here, and the budget file is written here.
    TempDataDir dir;
    // Takes the place of message boxes and keeps each message shown, so a test can count them and
    // read their kind and text.
    RecordingMessages messages;
    FixedClock clock;
    // shellOpen reports success without opening anything. The regional settings are fixed to
    // en_AU, which is why amounts show as "$18,600.00".
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl&) { return true; },
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(dir.path()),
                      .reportPrompts = unexpectedPrompts()};
    // Nowhere to fall back on unless a test gives the program shipped files.
    TempDataDir home;
    // The per-user folder is "dawnpath" under a separate temporary home. The shipped list starts
    // empty, so this folder has nothing to be seeded from.
    DataFolders folders{home.filePath(QStringLiteral("dawnpath")), {}};
    ModalDriver driver{std::chrono::seconds(60)};
    // Filled by run with the object names of all top-level widgets at the moment the wizard has
    // started.
    QStringList topLevels;
};

// What Budget and Loan showed, opened from the calculator on the loan of
// $200,000 at 7.5% over 25 years, with the wizard's budget holding `entries`.
struct BudgetLoanSeen {
    // Label texts exactly as shown, currency formatting included.
    QString surplusPerYear;
    QString surplusPerPayment;
    // Empty when the budget gives figures. It holds the recalculation's message when it does not.
    QString budgetError;
    // Row numbers count from 1 (r + 1). A row counts as marked when its first cell has any
    // background set.
    QList<int> markedRows; // the calculator's, once the window has closed
};

// A free function in the anonymous namespace cannot reach the fixture's protected run, so run is
// passed in as a function. It scripts: splash, loading form, calculator, Budget and Loan, then the
// calculator again. After that it places the entries in the wizard and opens the calculator.
BudgetLoanSeen openBudgetLoan(ModalDriver& driver,
                              const std::function<int(std::function<void(Tfrmmain&)>)>& run,
                              const QList<std::pair<SectionId, Row>>& entries) {
    BudgetLoanSeen seen;
    // Assumes the label exists; a null from findChild would crash here rather than fail the test.
    auto text = [](QWidget* w, const char* name) {
        return w->findChild<QLabel*>(QLatin1String(name))->text();
    };
    // The expected windows are listed in the order they appear. driver.allTaken checks afterwards
    // that each one came.
    driver.letRun(QStringLiteral("frmbanner"))
        .click(QStringLiteral("loadingform"), QStringLiteral("pbnext"))
        .expect(QStringLiteral("mortgagecalculator"),
                [](QWidget* w) {
                    for (const auto& [box, value] : {std::pair{"edamount", "200000"},
                                                     {"edinterestrate", "7.5"},
                                                     {"edloanperiod", "25"}}) {
                        w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(value));
                    }
                    w->findChild<QPushButton*>(QStringLiteral("pbpayment"))->click();
                    // pbbudget opens a modal window, so the click is posted to the event loop.
                    // Otherwise that window's loop would run inside this step.
                    QTimer::singleShot(0, w, [w] {
                        w->findChild<QPushButton*>(QStringLiteral("pbbudget"))->click();
                    });
                })
        .expect(QStringLiteral("budgetloan"),
                [&](QWidget* w) {
                    seen.surplusPerYear = text(w, "lbsurplusyear");
                    seen.surplusPerPayment = text(w, "lbsurpluspayment");
                    seen.budgetError = text(w, "lbbudgeterror");
                    // Closing Budget and Loan brings back the calculator, which the next step
                    // expects.
                    w->close();
                })
        .expect(QStringLiteral("mortgagecalculator"), [&](QWidget* w) {
            const QAbstractItemModel* table =
                w->findChild<QTableView*>(QStringLiteral("gridloan"))->model();
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->index(r, 0).data(Qt::BackgroundRole).isValid()) {
                    seen.markedRows << r + 1;
                }
            }
            w->close();
        });
    // The entries are placed before the calculator opens, so the budget that Budget and Loan reads
    // already holds them.
    run([&entries](Tfrmmain& wizard) {
        for (const auto& [section, row] : entries) {
            wizard.sheet().section(section).place(row);
        }
        QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("pbmortgage")),
                          Qt::LeftButton);
        // Closing the wizard lets runProgram return.
        wizard.close();
    });
    return seen;
}

} // namespace

TEST_F(ProgramTest, RunsFromTheSplashToTheSavedBudget) {
    writeDataFiles();
    // Top-level names taken while the calculator is up. They are compared with those recorded when
    // the wizard started.
    QStringList withCalculator;
    driver.letRun(QStringLiteral("frmbanner"))
        .click(QStringLiteral("loadingform"), QStringLiteral("pbnext"))
        .expect(QStringLiteral("mortgagecalculator"),
                [&withCalculator](QWidget* w) {
                    for (const QWidget* top : QApplication::topLevelWidgets()) {
                        withCalculator << top->objectName();
                    }
                    // A loan calculated, then on to its features (deferred, so
                    // that window's modal loop does not run inside this step).
                    for (const auto& [box, text] : {std::pair{"edamount", "200000"},
                                                    {"edinterestrate", "7.5"},
                                                    {"edloanperiod", "25"}}) {
                        w->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
                    }
                    w->findChild<QPushButton*>(QStringLiteral("pbpayment"))->click();
                    QTimer::singleShot(0, w, [w] {
                        w->findChild<QPushButton*>(QStringLiteral("pbadditional"))->click();
                    });
                })
        .expect(QStringLiteral("mortgageadditional"),
                [](QWidget* w) { static_cast<QDialog*>(w)->accept(); })
        .expect(QStringLiteral("mortgagecalculator"),
                [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    const int code = run([](Tfrmmain& wizard) {
        QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("pbmortgage")),
                          Qt::LeftButton);
        wizard.close();
    });
    EXPECT_EQ(code, 0);
    // Every scripted window appeared, in order.
    EXPECT_TRUE(driver.allTaken());
    // The wizard's windows existed from the start, hidden but for the wizard;
    // the loan windows were made when Loan Analysis first opened.
    for (const char* name : {"frmmain", "loadingform", "frmeasyadditionalearner"}) {
        EXPECT_TRUE(topLevels.contains(QString::fromLatin1(name))) << name;
    }
    for (const char* name :
         {"mortgagecalculator", "mortgageadditional", "mortgageamortisation", "budgetloan"}) {
        EXPECT_FALSE(topLevels.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(withCalculator.contains(QString::fromLatin1(name))) << name;
    }
    // The title is set by the program's start-up.
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Fiscora - Dawnpath"));
    EXPECT_EQ(messages.shown().size(), 1); // the reminder
    // No details were entered, so the saved budget starts with an empty header line.
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,,,,,0,,,\r\n"));
}

// The print dialog's client label must match the wizard's name line, read just before pbprintClick
// opens the dialog.
TEST_F(ProgramTest, PrintReportOpensTheBudgetDialogWithTheNameLine) {
    writeDataFiles();
    QString clientLine;
    driver.letRun(QStringLiteral("frmbanner"))
        .click(QStringLiteral("loadingform"), QStringLiteral("pbnext"))
        .expect(QStringLiteral("printeasybudgetsummary"), [&clientLine](QWidget* w) {
            clientLine = w->findChild<QLabel*>(QStringLiteral("activeclient"))->text();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("pbcancel")),
                              Qt::LeftButton);
        });
    QString nameLine;
    run([&nameLine](Tfrmmain& wizard) {
        nameLine = wizard.nameLine();
        wizard.pbprintClick();
        wizard.close();
    });
    EXPECT_TRUE(driver.allTaken());
    EXPECT_EQ(clientLine, nameLine);
}

TEST_F(ProgramTest, BudgetAndLoanReadsTheWizardsBudgetAsTheSummaryPageRecalculatesIt) {
    writeDataFiles();
    // $57,600 in, $39,000 out: $1,550 a month, short from the third row.
    const BudgetLoanSeen seen =
        openBudgetLoan(driver, [this](auto whileUp) { return run(std::move(whileUp)); },
                       {{SectionId::Income, {"Work", "wages", "4800", "Monthly"}},
                        {SectionId::Expense, {"Home", "rent", "750", "Weekly"}}});
    EXPECT_TRUE(driver.allTaken());
    // 4800 × 12 = 57,600 in and 750 × 52 = 39,000 out, so 57,600 − 39,000 = 18,600 a year. 18,600
    // / 12 = 1,550 per monthly payment.
    EXPECT_EQ(seen.surplusPerYear, QStringLiteral("$18,600.00"));
    EXPECT_EQ(seen.surplusPerPayment, QStringLiteral("$1,550.00"));
    // The expected marked rows are 3 through 20 inclusive.
    QList<int> short3;
    for (int row = 3; row <= 20; ++row) {
        short3 << row;
    }
    EXPECT_EQ(seen.markedRows, short3);
}

// The amount "12.50.3" has two decimal points, so the budget cannot be read as a number.
TEST_F(ProgramTest, BudgetAndLoanShowsWhyABudgetWithAnUnreadableAmountHasNoFigures) {
    writeDataFiles();
    const BudgetLoanSeen seen =
        openBudgetLoan(driver, [this](auto whileUp) { return run(std::move(whileUp)); },
                       {{SectionId::Income, {"Work", "wages", "4800", "Monthly"}},
                        {SectionId::Expense, {"Home", "rent", "12.50.3", "Weekly"}}});
    EXPECT_TRUE(driver.allTaken());
    // The recalculation's own message, which the Summary page shows too.
    EXPECT_EQ(seen.budgetError, QStringLiteral("One or more Expense entries have invalid amounts"));
    // With no figures, the calculator marks no row.
    EXPECT_TRUE(seen.markedRows.isEmpty());
}

// With only the links file, start-up shows one error, ends with code 1 and writes no budget.
TEST_F(ProgramTest, EndsWithoutTheCatalogue) {
    dir.write(DataFileNames::kLinks, "B,1,Watch\r\n");
    driver.letRun(QStringLiteral("frmbanner"));
    const int code = run([](Tfrmmain&) {});
    EXPECT_EQ(code, 1);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).isEmpty());
}

// The data folder is left empty, so the program falls back on the per-user folder. The first
// shipped path does not exist; the second holds the files that end up copied there.
TEST_F(ProgramTest, StartedElsewhereWorksInThePerUserFolderSeededFromTheShippedFiles) {
    TempDataDir shipped;
    shipped.write(DataFileNames::kCatalogue, "C,Food,Expense,\r\nR,1,Expense,Groceries,Weekly,"
                                             "Food,,0\r\n");
    shipped.write(DataFileNames::kLinks, "B,1,Watch\r\nM,1,intro.mp4\r\n");
    folders.shipped = {home.filePath(QStringLiteral("nothing here")), shipped.path()};
    driver.letRun(QStringLiteral("frmbanner"))
        .click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    const int code = run([](Tfrmmain& wizard) { wizard.close(); });

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(driver.allTaken());
    // Nothing is written where the program was started.
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).isEmpty());
    // The links file is copied byte for byte from the shipped folder.
    EXPECT_EQ(home.read(QStringLiteral("dawnpath/") + DataFileNames::kLinks),
              shipped.read(DataFileNames::kLinks));
    EXPECT_TRUE(home.read(QStringLiteral("dawnpath/") + DataFileNames::kBudget)
                    .startsWith("H,,,,,0,,,\r\n"));
}

// A plain file already sits at the per-user folder's path, so the folder cannot be made there.
TEST_F(ProgramTest, EndsAtOnceWhenThePerUserFolderCannotBeMade) {
    TempDataDir shipped;
    shipped.write(DataFileNames::kCatalogue, "C,Food,Expense,\r\n");
    shipped.write(DataFileNames::kLinks, "B,1,Watch\r\n");
    home.write(QStringLiteral("dawnpath"), "a file, not a folder");
    folders.shipped = {shipped.path()};
    // No splash and no window: the driver fails on any modal window.
    const int code = run([](Tfrmmain&) {});

    EXPECT_EQ(code, 1);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("The folder %1 for the program's data could not be created.\n\n"
                             "The program cannot continue.")
                  .arg(QDir::toNativeSeparators(home.filePath(QStringLiteral("dawnpath")))));
    // The file in the way is left as it was.
    EXPECT_EQ(home.read(QStringLiteral("dawnpath")), "a file, not a folder");
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).isEmpty());
}
