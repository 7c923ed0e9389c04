/*
 * Drives the whole program under test services and a modal-window driver, and calls a visitor at
 * named states of its windows. The constructor seeds the data folder and queues the paths the file
 * prompts will return. visitEveryWindow queues one driver step for each modal window, in the order
 * the script opens them, and then runs the program. A timer waits for the wizard to start and
 * plays the wizard's part. The states come back in the order they were seen.
 */
#include "support/EveryWindow.h"

#include "app/StartUp.h"
#include "budget/DataFileNames.h"
#include "reports/ReportStatus.h"
#include "support/UnexpectedPrompts.h"
#include "wizard/Tfrmmain.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

void press(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    // An ASSERT failure returns only from this helper, not from its caller, so the script carries
    // on after a missing or hidden button.
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void setText(QWidget* window, const char* box, const char* text) {
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setText(QString::fromLatin1(text));
}

// Given straight to expect() as a step, without step()'s deferral.
void closeWindow(QWidget* window) {
    window->close();
}

// Points at the same fixture folder as the statement tests' helper, but takes a C string.
QString statementFixture(const char* name) {
    return TempDataDir::sourceDir() + QStringLiteral("/tests/statement/files/") +
           QLatin1String(name);
}

} // namespace

// Members are built in declaration order. dir, messages and clock therefore exist before services
// refers to them, and the driver's time limit starts counting here, as the fixture is built.
EveryWindow::EveryWindow()
    : services{.messages = messages,
               .shellOpen = [](const QUrl&) { return true; },
               .clock = clock,
               .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
               .dataDir = DataDirectory(dir.path()),
               .reportPrompts = unexpectedPrompts(),
               .filePrompts = {[this](QWidget*, const QString&, const QString&, const QString&) {
                   QString path;
                   // Each file prompt takes the next queued path. Once the queue is empty, it
                   // answers with an empty path.
                   if (!chosenFiles.empty()) {
                       path = chosenFiles.front();
                       chosenFiles.pop_front();
                   }
                   return path;
               }}} {
    dir.copyShipped(DataFileNames::kCatalogue);
    dir.copyShipped(DataFileNames::kLinks);
    // A CSV statement that names no columns, for the mapping step, then the
    // loan and offset statements of a year with two charges that differ.
    dir.write(QStringLiteral("statement.csv"), "15/01/2025,Repayment,4000.00,-496000.00\n");
    // The paths are taken in turn. statement.csv goes to the first loan-file press, whose mapping
    // step is cancelled. The loan and offset fixtures then go to the two file presses of the
    // statement check.
    chosenFiles = {dir.filePath(QStringLiteral("statement.csv")), statementFixture("loan-2025.csv"),
                   statementFixture("offset-2025.csv")};
}

QStringList
EveryWindow::visitEveryWindow(const std::function<void(QWidget*, const QString&)>& visit) {
    QStringList visited;
    // The state is recorded before the visitor runs, so it is in the returned list even if the
    // visit fails.
    const auto see = [&](QWidget* window, const QString& state) {
        visited << state;
        visit(window, state);
    };
    // Each step runs once the driver has let go, so the window a press opens
    // finds the driver free to answer it.
    const auto step = [](std::function<void(QWidget*)> inside) {
        // With the window as the timer's context, the call is dropped if the window is destroyed
        // before it runs.
        return [inside](QWidget* w) { QTimer::singleShot(0, w, [inside, w] { inside(w); }); };
    };
    const auto seeAndPress = [&](const char* state, const char* button) {
        // The state and button are literals, so their pointers are copied. see is taken by
        // reference, and it lives until runProgram returns.
        return step([&see, state, button](QWidget* w) {
            see(w, QString::fromLatin1(state));
            press(w, button);
        });
    };

    // A report through its set-up into the preview, which closes its print dialog.
    const auto previewed = [&] {
        // The status window is left to the program, because the driver ignores it while it is up.
        // The preview is the next window the driver answers.
        driver.expect(QStringLiteral("reportsetup"), seeAndPress("report set-up", "pbsetupok"))
            .letRun(QStringLiteral("reportstatus"))
            .expect(QStringLiteral("reportpreview"), seeAndPress("report preview", "pbclose"));
    };

    // The driver matches steps strictly in queue order. This chain therefore follows the order in
    // which the script below opens windows: the splash and welcome, the partner, and then the loan
    // windows from the Summary's mortgage button.
    driver
        .expect(QStringLiteral("frmbanner"),
                [&](QWidget* w) {
                    see(w, QStringLiteral("splash"));
                    // The splash has no button to press and is accepted directly.
                    static_cast<QDialog*>(w)->accept();
                })
        .expect(QStringLiteral("loadingform"), seeAndPress("welcome", "pbnext"))
        .expect(QStringLiteral("frmeasyadditionalearner"), seeAndPress("partner", "pbok"))
        // The loan windows, each opened by its button, with a loan calculated.
        .expect(QStringLiteral("mortgagecalculator"), step([&](QWidget* w) {
                    see(w, QStringLiteral("calculator"));
                    setText(w, "edamount", "200000");
                    setText(w, "edinterestrate", "7.5");
                    setText(w, "edloanperiod", "25");
                    press(w, "pbpayment");
                    see(w, QStringLiteral("calculator calculated"));
                    auto* method = w->findChild<QComboBox*>(QStringLiteral("cbmethod"));
                    // Index 1 is shown only for the visitor to look at. Index 0 is put back before
                    // the features window opens.
                    method->setCurrentIndex(1);
                    see(w, QStringLiteral("calculator lender"));
                    method->setCurrentIndex(0);
                    press(w, "pbadditional");
                }))
        .expect(QStringLiteral("mortgageadditional"), step([&](QWidget* w) {
                    see(w, QStringLiteral("features"));
                    setText(w, "edoffset", "20000");
                    setText(w, "edoffsetsavings", "200");
                    setText(w, "edamount", "100");
                    press(w, "pbpayment");
                    see(w, QStringLiteral("features recalculated"));
                    press(w, "pbamortise");
                }))
        .expect(QStringLiteral("mortgageamortisation"), seeAndPress("loan report", "pbprint"))
        .expect(QStringLiteral("printamortisationreport"),
                seeAndPress("amortisation print dialog", "pbok"));
    previewed();
    // The report windows close in the reverse of their opening order, back down to the calculator,
    // which then opens the budget window.
    driver.expect(QStringLiteral("mortgageamortisation"), closeWindow)
        .expect(QStringLiteral("mortgageadditional"), closeWindow)
        .expect(QStringLiteral("mortgagecalculator"),
                step([](QWidget* w) { press(w, "pbbudget"); }))
        .expect(QStringLiteral("budgetloan"), seeAndPress("budget and loan", "pbprint"))
        .expect(QStringLiteral("printbudgetloanreport"),
                seeAndPress("budget and loan print dialog", "pbok"));
    previewed();
    driver.expect(QStringLiteral("budgetloan"), closeWindow)
        .expect(QStringLiteral("mortgagecalculator"),
                step([](QWidget* w) { press(w, "pbstatement"); }))
        // Check My Statement: the mapping step of a file that names no
        // columns, then a year checked with two charges flagged.
        .expect(QStringLiteral("statementcheck"), seeAndPress("statement check", "pbloanfile"))
        .expect(QStringLiteral("statementcolumns"), seeAndPress("statement columns", "pbcancel"))
        .expect(QStringLiteral("statementcheck"), step([&](QWidget* w) {
                    press(w, "pbloanfile");
                    press(w, "pboffsetfile");
                    setText(w, "edrate", "6.09");
                    auto* rates = w->findChild<QTableWidget*>(QStringLiteral("gridrates"));
                    // Row 0 of the rate grid gets a date and a rate. setItem takes ownership of
                    // each item.
                    rates->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1/6/2025")));
                    rates->setItem(0, 1, new QTableWidgetItem(QStringLiteral("5.84")));
                    setText(w, "edfrom", "1/1/2025");
                    press(w, "pbcheck");
                    see(w, QStringLiteral("statement check flagged"));
                    press(w, "pbprint");
                }))
        .expect(QStringLiteral("printstatementcheck"),
                seeAndPress("statement check print dialog", "pbok"));
    previewed();
    // Closing the calculator hands control back to the wizard's script, whose print press opens
    // the budget print dialog.
    driver.expect(QStringLiteral("statementcheck"), closeWindow)
        .expect(QStringLiteral("mortgagecalculator"), closeWindow)
        // The budget report, from the wizard's Summary.
        .expect(QStringLiteral("printeasybudgetsummary"),
                seeAndPress("budget print dialog", "pbok"));
    previewed();
    // The last two windows come from the final presses of the wizard's script.
    driver.expect(QStringLiteral("frmcaution"), seeAndPress("importance of timing", "pbnext"))
        .expect(QStringLiteral("frmfinal"), seeAndPress("closing", "pbnext"));

    // Keeps the wizard script to a single run.
    bool started = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Tfrmmain* wizard = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Only a wizard that reports it has started is driven. If more than one is found, the
            // last one wins.
            if (auto* found = qobject_cast<Tfrmmain*>(top); found && found->hasStarted()) {
                wizard = found;
            }
        }
        if (started || wizard == nullptr) {
            return;
        }
        started = true;
        // Stopped before the first press, because presses that open modal windows run nested event
        // loops in which this timer would otherwise fire again.
        poll.stop();
        see(wizard, QStringLiteral("wizard basic details"));
        press(wizard, "pbadditional");

        setText(wizard, "edlast", "Citizen");
        setText(wizard, "edfirst", "Ann");
        wizard->findChild<QComboBox*>(QStringLiteral("cbfrequency"))->setCurrentIndex(3);
        setText(wizard, "edperpay", "4200");
        press(wizard, "pbnext");
        // A few expenses, so the Summary's chart has slices to say.
        QAbstractItemModel* expenses =
            wizard->findChild<QTableView*>(QStringLiteral("gridexpenses"))->model();
        // At most four rows, with the amounts 100, 150, 200 and 250, each Monthly.
        for (int row = 0; row < 4 && row < expenses->rowCount(); ++row) {
            expenses->setData(expenses->index(row, Column::Amount),
                              QString::number(100 + 50 * row));
            expenses->setData(expenses->index(row, Column::HowOften), QStringLiteral("Monthly"));
        }
        // Five more Next presses. The state seen after them is named the Summary.
        for (int page = 0; page < 5; ++page) {
            press(wizard, "pbnext");
        }
        see(wizard, QStringLiteral("wizard summary"));

        // Each of these presses opens windows that the steps queued above answer in turn.
        press(wizard, "pbmortgage");
        press(wizard, "pbprint");
        {
            // The status window as a report run shows it, between its pages.
            ReportStatus status(ReportStatus::Mode::Generating, wizard);
            status.pageStarted(2);
            see(&status, QStringLiteral("report status"));
        }
        press(wizard, "pbnext");
        see(wizard, QStringLiteral("wizard next step"));
        press(wizard, "pbmoreinfo");
        press(wizard, "pbnext");
    });
    poll.start(20);
    // Runs until the program exits. The test fails if the exit code is not zero or if the driver
    // has any step left untaken.
    EXPECT_EQ(runProgram(*qApp, services), 0);
    EXPECT_TRUE(driver.allTaken());
    return visited;
}
