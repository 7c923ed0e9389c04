// Check My Statement as a person uses it: statements chosen or dropped, the
// mapping step, the rates and settings typed, the charges, the verdict, the
// chart and Print.
#include "loan/lender/LenderSchedule.h"
#include "loanui/LoanStyle.h"
#include "loanui/StatementChargeRows.h"
#include "loanui/StatementChargesModel.h"
#include "loanui/Tfrmmortgagecalculator.h"
#include "loanui/Tfrmstatementcheck.h"
#include "statement/StatementPresets.h"
#include "support/EngineStatements.h"
#include "support/FixedClock.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessages.h"
#include "support/TempDataDir.h"
#include "support/UnexpectedPrompts.h"
#include "ui/HouseStyle.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

QString statementFixture(const char* name) {
    return TempDataDir::sourceDir() + QStringLiteral("/tests/statement/files/") +
           QLatin1String(name);
}

// Each test gets a fresh window built on recording services. Messages are captured rather than
// shown, the clock is fixed, regional settings are Australian and data goes to a temporary
// directory. Every file prompt is answered from `chosen`, a queue the test fills before it clicks
// a browse button.
class StatementCheckWindowTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so dir, messages, clock and chosen all exist
    // before services refers to them, and services exists before window is built from it.
    StatementCheckWindowTest()
        : services{.messages = messages,
                   .shellOpen = ShellOpener{},
                   .clock = clock,
                   .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                   .dataDir = DataDirectory(dir.path()),
                   .reportPrompts = unexpectedPrompts(),
                   .filePrompts = {[this](QWidget*, const QString&, const QString&,
                                          const QString&) {
                       // A file dialog with nothing queued fails the test. It is answered with an
                       // empty path, as a cancelled dialog would be.
                       EXPECT_FALSE(chosen.empty()) << "a file dialog nobody answers";
                       if (chosen.empty()) {
                           return QString();
                       }
                       // Answers are handed out first in, first out, which lets choose() queue the
                       // loan's path ahead of the offset's.
                       const QString path = chosen.front();
                       chosen.pop_front();
                       return path;
                   }}},
          window(services) {
        // The window is shown and activated so that focus and key clicks reach its widgets; the
        // focusWidget() checks depend on this.
        window.show();
        window.activateWindow();
    }
    ~StatementCheckWindowTest() override { window.hide(); }

    // Finds a child widget by object name. A missing widget is reported with its name, but nullptr
    // is still returned, so the caller's next use of it fails too.
    template <typename T> T* in(const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* box(const char* name) { return in<QLineEdit>(name); }
    void click(const char* name) { QTest::mouseClick(in<QPushButton>(name), Qt::LeftButton); }
    // Clears the box first, so the typed text replaces what was there rather than adding to it.
    void type(const char* name, const QString& text) {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    // Writes one row of the rate-change grid, with the date in column 0 and the new rate in column
    // 1. The grid takes ownership of the items, and the row must already exist in the grid.
    void rateChange(int row, const QString& date, const QString& rate) {
        auto* grid = in<QTableWidget>("gridrates");
        grid->setItem(row, 0, new QTableWidgetItem(date));
        grid->setItem(row, 1, new QTableWidgetItem(rate));
    }
    // Chooses both statements through the file dialog.
    void choose(const QString& loan, const QString& offset = QString()) {
        // The path is queued before the click so that the file prompt pops it. The offset is only
        // chosen when a path is given, so a call with one path leaves the offset box as it was.
        chosen.push_back(loan);
        click("pbloanfile");
        if (!offset.isEmpty()) {
            chosen.push_back(offset);
            click("pboffsetfile");
        }
    }
    // 2025 of a loan at 6.09%, 5.84% from June, and its offset account, whose
    // bank charged March at 6.34% and left the offset out of October.
    void year2025() {
        // This sets everything up but does not click Check; each test decides when to check.
        choose(statementFixture("loan-2025.csv"), statementFixture("offset-2025.csv"));
        type("edrate", QStringLiteral("6.09"));
        rateChange(0, QStringLiteral("1/6/2025"), QStringLiteral("5.84"));
        type("edfrom", QStringLiteral("1/1/2025"));
    }
    QString verdict() { return in<QLabel>("lbverdict")->text(); }
    const StatementChargesModel& model() { return window.charges(); }
    // The grid's rows in the house's shortfall colour, from 0.
    QList<int> flaggedRows() {
        // A valid BackgroundRole in column 0 is what marks a flagged row. A colour other than the
        // shortfall colour fails the test.
        QList<int> rows;
        const QAbstractItemModel* grid = in<QTableView>("gridcharges")->model();
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QVariant colour = grid->index(r, 0).data(Qt::BackgroundRole);
            if (colour.isValid()) {
                EXPECT_EQ(colour.value<QColor>(), HouseStyle::kShortfall);
                rows << r;
            }
        }
        return rows;
    }
    QString cell(int row, int column) {
        return in<QTableView>("gridcharges")->model()->index(row, column).data().toString();
    }
    QStringList texts() const { return messages.texts(); }

    TempDataDir dir;
    RecordingMessages messages;
    FixedClock clock;
    std::deque<QString> chosen;
    Services services;
    Tfrmstatementcheck window;
};

TEST_F(StatementCheckWindowTest, AYearCheckedWithTheChargesThatDifferMarkedAndExplained) {
    // Print stays hidden until there is an answer to print.
    EXPECT_TRUE(in<QPushButton>("pbprint")->isHidden());
    year2025();
    // The boxes show the file name alone, not the full path that was chosen.
    EXPECT_EQ(box("edloanfile")->text(), QStringLiteral("loan-2025.csv"));
    EXPECT_EQ(box("edoffsetfile")->text(), QStringLiteral("offset-2025.csv"));
    click("pbcheck");
    // ASSERT stops the test here when the check was refused, and shows the refusal text.
    ASSERT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();

    // The total is the sum of the two flagged differences: $88.54 + $304.24 = $392.78.
    EXPECT_EQ(verdict(), QStringLiteral("2 of 12 charges differ, $392.78 in all"));
    // Rows count from 0, so row 2 is March's charge and row 9 is October's.
    EXPECT_EQ(flaggedRows(), (QList<int>{2, 9}));
    using C = StatementChargeRows::Column;
    EXPECT_EQ(cell(2, C::Date), QStringLiteral("31/3/2025"));
    EXPECT_EQ(cell(2, C::Difference), QStringLiteral("$88.54"));
    EXPECT_EQ(cell(2, C::Note), QStringLiteral("At 6.34002%"));
    EXPECT_EQ(cell(9, C::Difference), QStringLiteral("$304.24"));
    // When the bank left the offset out, the charge replayed without the offset equals what was
    // charged.
    EXPECT_EQ(cell(9, C::WithoutOffset), cell(9, C::Charged));
    EXPECT_EQ(cell(9, C::Note), QStringLiteral("Offset left out"));
    // The first period starts on the typed first day, 1/1/2025, and January gives it 31 days.
    EXPECT_EQ(cell(0, C::From), QStringLiteral("1/1/2025"));
    EXPECT_EQ(cell(0, C::Days), QStringLiteral("31"));
    // Where the rate changes the rate that gives the charge is the new one.
    EXPECT_EQ(cell(5, C::Rate), QStringLiteral("5.84000%"));
    // June's charge agrees with the new rate, so it carries no note.
    EXPECT_EQ(cell(5, C::Note), QString());

    // The first charge that differs is the current one, and explained.
    EXPECT_EQ(in<QTableView>("gridcharges")->currentIndex().row(), 2);
    EXPECT_EQ(in<QLabel>("lbexplain")->text(),
              QStringLiteral("This is the charge at a rate of 6.34002%, not at the rate of your "
                             "terms."));
    // Moving the current row to the other flagged charge replaces the explanation text.
    in<QTableView>("gridcharges")->setCurrentIndex(model().index(9, 0));
    EXPECT_EQ(in<QLabel>("lbexplain")->text(),
              QStringLiteral("This is the charge with the offset left out: is the offset account "
                             "linked to the loan?"));
    EXPECT_EQ(in<QLabel>("lbbalances")->text(),
              QStringLiteral("Every balance on the statements agrees with the replay."));
    // The chart's screen-reader description ends with a summary: 12 charges minus 2 flagged leaves
    // 10 within tolerance.
    EXPECT_TRUE(in<QChartView>("chartdifference")
                    ->accessibleDescription()
                    .endsWith(QStringLiteral("Within tolerance: 10 charges. Flagged: 31/3/2025 "
                                             "$88.54; 31/10/2025 $304.24")));
    EXPECT_FALSE(in<QPushButton>("pbprint")->isHidden());
}

TEST_F(StatementCheckWindowTest, AStatementMadeByTheLendersMethodAgreesThroughout) {
    LenderSettings loan;
    // Amounts are in cents, so this is $320,000.00 and the offset below is $15,000.00, the figures
    // the facts report back. The rate 5740 pairs with the 5.74 typed at the check.
    loan.amount = 320'000'00;
    loan.rate = 5740;
    loan.years = 30;
    loan.settlement = QDate(2024, 7, 1);
    loan.offset = 15'000'00;
    loan.deposit = {1'000'00, LenderFrequency::Monthly};
    // A year of statements from settlement to 30/6/2025 gives the 12 interest charges the verdict
    // counts.
    const BankStatements s =
        bankStatements(computeLenderSchedule(loan), loan.settlement, QDate(2025, 6, 30));
    dir.write(QStringLiteral("loan.ofx"), exportStatement(s.loan, ExportForm::Ofx, true, s.start));
    dir.write(QStringLiteral("offset.ofx"),
              exportStatement(s.offset, ExportForm::Ofx, false, s.start));
    choose(dir.filePath(QStringLiteral("loan.ofx")), dir.filePath(QStringLiteral("offset.ofx")));
    type("edrate", QStringLiteral("5.74"));
    click("pbcheck");
    ASSERT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // No first day and no opening balance are typed; both come from the OFX files themselves.
    EXPECT_EQ(verdict(), QStringLiteral("All 12 interest charges agree within 5 cents"));
    EXPECT_TRUE(flaggedRows().isEmpty());
    // OFX statements give their first day and, with the ledger balance, the opening balances.
    const StatementCheckReport::Content content = window.reportContent();
    EXPECT_TRUE(
        content.facts.contains({QStringLiteral("First day replayed"), QStringLiteral("1/7/2024")}));
    EXPECT_TRUE(content.facts.contains(
        {QStringLiteral("Owed before the first line"), QStringLiteral("$320,000.00")}));
    EXPECT_TRUE(content.facts.contains(
        {QStringLiteral("In the offset account then"), QStringLiteral("$15,000.00")}));
}

TEST_F(StatementCheckWindowTest, TheMappingStepReadsAFileThatNamesNoColumnsAndKeepsThemAsAPreset) {
    // There is no header row. The four columns must be guessed from their contents as Date,
    // Description, Amount and Balance.
    const QByteArray headerless = "15/01/2025,Repayment,4000.00,-496000.00\n"
                                  "31/01/2025,Interest charged,-1691.17,-497691.17\n";
    dir.write(QStringLiteral("loan.csv"), headerless);
    dir.write(QStringLiteral("again.csv"), headerless);
    // Any other mapping step would fail the test.
    ModalDriver driver;
    {
        // Answers the modal column-mapping step. It checks each combo box (cbcolumn1 to cbcolumn4,
        // numbered from 1) holds its guess, names the preset and confirms.
        driver.expect(QStringLiteral("statementcolumns"), [](QWidget* step) {
            const QStringList guessed{QStringLiteral("Date"), QStringLiteral("Description"),
                                      QStringLiteral("Amount"), QStringLiteral("Balance")};
            for (int i = 0; i < guessed.size(); ++i) {
                auto* choice = step->findChild<QComboBox*>(QStringLiteral("cbcolumn%1").arg(i + 1));
                ASSERT_NE(choice, nullptr);
                EXPECT_EQ(choice->currentText(), guessed.at(i));
            }
            step->findChild<QLineEdit*>(QStringLiteral("edpreset"))
                ->setText(QStringLiteral("My Bank"));
            QTest::mouseClick(step->findChild<QPushButton*>(QStringLiteral("pbok")),
                              Qt::LeftButton);
        });
        choose(dir.filePath(QStringLiteral("loan.csv")));
    }
    EXPECT_EQ(box("edloanfile")->text(), QStringLiteral("loan.csv"));
    // The preset is saved in the data directory. Reading it back must find exactly one.
    const StatementPresets::Read presets = StatementPresets::read(services.dataDir);
    ASSERT_EQ(presets.presets.size(), 1u);
    EXPECT_EQ(presets.presets.front().name, QStringLiteral("My Bank"));
    EXPECT_EQ(in<QComboBox>("cbpreset")->currentText(), QStringLiteral("My Bank"));

    // With the preset chosen the next such file is one step: no mapping.
    choose(dir.filePath(QStringLiteral("again.csv")));
    EXPECT_EQ(box("edloanfile")->text(), QStringLiteral("again.csv"));
    // The single charge of $1,691.17 matches 4% a year on $500,000 for 14 days plus $496,000 for
    // 17 days over a 365-day year. The opening figure of $500,000 is the first balance plus the
    // $4,000 repayment.
    type("edrate", QStringLiteral("4"));
    type("edfrom", QStringLiteral("1/1/2025"));
    click("pbcheck");
    ASSERT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(verdict(), QStringLiteral("The interest charge agrees within 5 cents"));
}

TEST_F(StatementCheckWindowTest, TheMappingStepRefusesColumnsWithoutADateAndCanBeLeft) {
    dir.write(QStringLiteral("loan.csv"), "15/01/2025,Repayment,4000.00\n");
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("statementcolumns"), [this](QWidget* step) {
            auto* first = step->findChild<QComboBox*>(QStringLiteral("cbcolumn1"));
            // Index 0 is the Skip choice. Skipping the first column leaves no column mapped to the
            // date.
            first->setCurrentIndex(0); // Skip
            QTest::mouseClick(step->findChild<QPushButton*>(QStringLiteral("pbok")),
                              Qt::LeftButton);
            // The refusal comes as a message, and the step stays open so the mapping can be
            // mended.
            EXPECT_EQ(texts(), QStringList{QStringLiteral("The columns name no date column.")});
            EXPECT_TRUE(step->isVisible());
            QTest::mouseClick(step->findChild<QPushButton*>(QStringLiteral("pbcancel")),
                              Qt::LeftButton);
        });
        choose(dir.filePath(QStringLiteral("loan.csv")));
    }
    // Cancelling the step takes no statement.
    EXPECT_TRUE(box("edloanfile")->text().isEmpty());
}

TEST_F(StatementCheckWindowTest, WhatCannotBeCheckedIsToldWithTheBoxToMend) {
    // A QIF file with amounts but no balance lines.
    dir.write(QStringLiteral("nobalances.qif"),
              "!Type:Oth L\nD15/01/2025\nT4000.00\nPRepayment\n^\n"
              "D31/01/2025\nT-1691.17\nPInterest\n^\n");
    dir.write(QStringLiteral("baddate.csv"),
              "Date,Description,Amount\n15/01/2025,Repayment,4000.00\n32/01/2025,Interest,-1.00\n");
    const QString noBalances = dir.filePath(QStringLiteral("nobalances.qif"));
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* message;
        const char* focus;
    };
    // The cases run in order, and each builds on what the cases before it left in the window. Each
    // one mends the previous fault and adds a new one. Every check must be refused with exactly
    // that message, with the focus moved to the box to mend.
    const Case refusals[] = {
        {"no statement", [] {}, "Choose your loan's statement first.", "pbloanfile"},
        {"no rate", [&] { choose(noBalances); }, "Enter the loan's interest rate.", "edrate"},
        {"a rate with four decimals", [&] { type("edrate", QStringLiteral("6.0001")); },
         "The interest rate: '6.0001' has more than three decimals.", "edrate"},
        {"a rate change on no date",
         [&] {
             type("edrate", QStringLiteral("6"));
             // February 2025 has 28 days, so this date does not exist.
             rateChange(0, QStringLiteral("31/2/2025"), QStringLiteral("6.5"));
         },
         "Rate change 1: '31/2/2025' is not a date: February 2025 has 28 days", "gridrates"},
        {"a rate change without its rate",
         [&] { rateChange(0, QStringLiteral("1/3/2025"), QString()); },
         "Rate change 1: enter the new rate.", "gridrates"},
        {"two rate changes on one day",
         [&] {
             rateChange(0, QStringLiteral("1/3/2025"), QStringLiteral("6.5"));
             // Rows 0 and 2 use two date formats that read as the same day, so the refusal names
             // the date in ISO form.
             rateChange(2, QStringLiteral("1 Mar 2025"), QStringLiteral("6.6"));
         },
         "Two rate changes on 2025-03-01: give one rate a day.", "gridrates"},
        {"a tolerance that is no amount",
         [&] {
             // Clearing row 2 removes the duplicate and keeps row 0's change.
             rateChange(2, QString(), QString());
             type("edtolerance", QStringLiteral("five"));
         },
         "The tolerance: 'five' is not a number.", "edtolerance"},
        {"a first day that is no date",
         [&] {
             type("edtolerance", QStringLiteral("0.05"));
             type("edfrom", QStringLiteral("someday"));
         },
         "The first day: 'someday' is not a date: type it as 31/1/2024 or 31 Jan 2024", "edfrom"},
        {"a statement without balances and no opening balance", [&] { box("edfrom")->clear(); },
         "The loan statement has no balances: give the amount owed before its first line.",
         "edopening"},
        {"a line that cannot be read", [&] { choose(dir.filePath(QStringLiteral("baddate.csv"))); },
         "The loan statement \"baddate.csv\": Line 3: \"32/01/2025\" is not a date.", "pbloanfile"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        // Messages are cleared before each case, so only that case's message is compared.
        messages.clear();
        c.setUp();
        click("pbcheck");
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window.focusWidget(), in<QWidget>(c.focus));
        // A refused check leaves no answer behind.
        EXPECT_FALSE(window.hasAnswer());
    }
    // The amount owed typed, the same statement is checked.
    messages.clear();
    // The bad-date file from the last case is replaced by the QIF again.
    choose(noBalances);
    type("edopening", QStringLiteral("500000"));
    type("edfrom", QStringLiteral("1/1/2025"));
    type("edrate", QStringLiteral("4"));
    click("pbcheck");
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The QIF holds one interest line, so there is one charge row.
    EXPECT_EQ(model().rowCount(), 1);
}

TEST_F(StatementCheckWindowTest, AFileThatIsNoStatementIsNotTaken) {
    // The temporary directory itself is offered as the statement.
    chosen.push_back(dir.path());
    click("pbloanfile");
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().constFirst().endsWith(QStringLiteral("it is not a file.")));
    EXPECT_TRUE(box("edloanfile")->text().isEmpty());
}

TEST_F(StatementCheckWindowTest, DroppedFilesAreTheLoansAndTheOffsetsStatements) {
    const auto drop = [this](const QStringList& paths, QWidget* onto) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) {
            urls << QUrl::fromLocalFile(path);
        }
        data.setUrls(urls);
        // Events are sent to the window, so the target widget's centre is mapped into window
        // coordinates.
        const QPoint at = onto->mapTo(&window, onto->rect().center());
        // The drag must be accepted on entering before the drop is sent, as Qt requires.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
    };
    // Two files dropped on the charges grid fill both boxes: the first is taken as the loan's
    // statement and the second as the offset's.
    drop({statementFixture("loan-2025.csv"), statementFixture("offset-2025.csv")},
         in<QTableView>("gridcharges"));
    EXPECT_EQ(box("edloanfile")->text(), QStringLiteral("loan-2025.csv"));
    EXPECT_EQ(box("edoffsetfile")->text(), QStringLiteral("offset-2025.csv"));
    // One file dropped on the offset box replaces only the offset statement.
    drop({statementFixture("loan.qif")}, box("edoffsetfile"));
    EXPECT_EQ(box("edloanfile")->text(), QStringLiteral("loan-2025.csv"));
    EXPECT_EQ(box("edoffsetfile")->text(), QStringLiteral("loan.qif"));
    click("pbnooffset");
    EXPECT_TRUE(box("edoffsetfile")->text().isEmpty());

    // A web address is nothing to read.
    QMimeData web;
    // A URL that is not a local file is refused when the drag enters, and no message is shown.
    web.setUrls({QUrl(QStringLiteral("https://bank.example/statement.csv"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
}

TEST_F(StatementCheckWindowTest, PrintHandsTheAnswerToTheReport) {
    int printed = 0;
    StatementCheckReport::Content content;
    // The print action is replaced, so pressing Print records the report content instead of
    // printing.
    window.setPrintAction([&](Tfrmstatementcheck& w) {
        ++printed;
        content = w.reportContent();
    });
    year2025();
    click("pbcheck");
    click("pbprint");
    ASSERT_EQ(printed, 1);
    EXPECT_EQ(content.verdict, QStringLiteral("2 of 12 charges differ, $392.78 in all"));
    EXPECT_EQ(content.facts.value(0), (QPair<QString, QString>{QStringLiteral("Loan statement"),
                                                               QStringLiteral("loan-2025.csv")}));
    EXPECT_TRUE(content.facts.contains(
        {QStringLiteral("Interest rate"), QStringLiteral("6.090% from the first day; 5.840% from "
                                                         "1/6/2025")}));
    EXPECT_EQ(content.headings, StatementChargeRows::headings());
    ASSERT_EQ(content.rows.size(), 12);
    EXPECT_TRUE(content.rows.at(2).flagged);
    EXPECT_FALSE(content.rows.at(3).flagged);
    EXPECT_EQ(content.rows.at(9).cells, model().rowCells(9));
    EXPECT_EQ(content.totals.value(0), QStringLiteral("Total"));
    // The totals row carries the same $392.78 as the verdict.
    EXPECT_EQ(content.totals.value(5), QStringLiteral("$392.78"));
    EXPECT_EQ(content.legend,
              QStringLiteral("Shaded rows: charges that differ by more than 5 cents."));
    // There is one explanation for each of the two flagged charges.
    EXPECT_EQ(content.explanations.size(), 2);
    EXPECT_EQ(content.balances,
              QStringLiteral("Every balance on the statements agrees with the replay."));

    // A new statement takes the answer away until it is checked.
    choose(statementFixture("loan-2025.csv"));
    EXPECT_TRUE(in<QPushButton>("pbprint")->isHidden());
    EXPECT_FALSE(window.hasAnswer());
}

TEST(StatementCheckOpener, TheCalculatorsFooterOpensIt) {
    RecordingMessages messages;
    FixedClock clock;
    // No file prompts are given, so this test must never open a file dialog.
    Services services{.messages = messages,
                      .shellOpen = ShellOpener{},
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(),
                      .reportPrompts = unexpectedPrompts()};
    Tfrmmortgagecalculator calculator(services);
    int opened = 0;
    // The opener only counts calls. Both a mouse click and Space on the focused button must open
    // it.
    calculator.setStatementCheckOpener([&opened] { ++opened; });
    calculator.show();
    auto* button = calculator.findChild<QPushButton*>(QStringLiteral("pbstatement"));
    ASSERT_NE(button, nullptr);
    // There before any loan is calculated, named for a screen reader.
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Check My Statement"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(opened, 2);
    calculator.hide();
}

} // namespace
