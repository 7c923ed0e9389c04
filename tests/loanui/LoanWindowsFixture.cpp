/*
 * Builds the four loan windows on one shared set of services and gives tests helpers that act on
 * them through real key and mouse events. The constructor wires the calculator to the features,
 * report and budget windows, so clicks in the calculator open those same instances. calculate
 * drives a whole entry by way of type, choose and click. whileModal lets a test look inside a
 * window while its modal loop is running.
 */
#include "LoanWindowsFixture.h"

#include "support/UnexpectedPrompts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

const QDate LoanWindows::kFirstPayment(2024, 1, 15);

// Members are initialised in declaration order, so messages and clock exist before services refers
// to them, and services exists before the windows built from it.
LoanWindows::LoanWindows()
    : services{.messages = messages,
               .shellOpen = ShellOpener{},
               .clock = clock,
               .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
               .dataDir = DataDirectory(),
               .reportPrompts = unexpectedPrompts()},
      calculator(services), additional(services), report(services), budgetLoan(services) {
    calculator.setLoanWindows(&additional, &report);
    // The lambda reads `budget` each time it is called, so later changes to that member are seen.
    calculator.setBudgetLoan(&budgetLoan, [this] { return budget; });
}

// Hides every window, Budget and Loan first, before the fixture's members are destroyed.
LoanWindows::~LoanWindows() {
    for (QDialog* window :
         std::initializer_list<QDialog*>{&budgetLoan, &report, &additional, &calculator}) {
        window->hide();
    }
}

void LoanWindows::type(QWidget& window, const char* name, const QString& text) {
    QLineEdit* edit = box(window, name);
    // A failed ASSERT here returns from this helper only, not from the calling test.
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void LoanWindows::click(QWidget& window, const char* name) {
    QPushButton* target = button(window, name);
    ASSERT_NE(target, nullptr);
    // A hidden button is refused, so a test cannot press something the window has hidden.
    ASSERT_FALSE(target->isHidden()) << name << " is hidden";
    QTest::mouseClick(target, Qt::LeftButton);
}

void LoanWindows::choose(const char* listName, int index) {
    QComboBox* combo = list(listName);
    ASSERT_NE(combo, nullptr);
    // Moves one entry per key press until the index matches; if the index is already current, no
    // keys are sent.
    while (combo->currentIndex() < index) {
        QTest::keyClick(combo, Qt::Key_Down);
    }
    while (combo->currentIndex() > index) {
        QTest::keyClick(combo, Qt::Key_Up);
    }
}

void LoanWindows::calculate(const LoanEntry& loan) {
    if (!calculator.isVisible()) {
        calculator.show();
    }
    // Clearing first stops boxes left over from an earlier loan from mixing into this one.
    click(calculator, "pbclear");
    choose("cbfrequency", loan.frequency);
    choose("cbloanperiod", loan.unit);
    type(calculator, "edamount", loan.amount);
    type(calculator, "edinterestrate", loan.rate);
    type(calculator, "edloanperiod", loan.period);
    type(calculator, "edpayment", loan.payment);
    click(calculator, "pbpayment");
}

void LoanWindows::whileModal(QDialog& dialog, const std::function<void()>& open,
                             const std::function<void()>& inside) {
    auto ran = std::make_shared<bool>(false);
    QPointer<QDialog> target(&dialog);
    // Queued before `open`, so it runs from inside the dialog's modal loop; closing the dialog
    // ends that loop and lets `open` return.
    QTimer::singleShot(0, &dialog, [=] {
        *ran = true;
        EXPECT_TRUE(target->isVisible());
        EXPECT_TRUE(target->isModal());
        inside();
        target->close();
    });
    open();
    // If the dialog never ran its loop, the failure is reported and pending events are processed
    // here rather than left for later code.
    if (!*ran) {
        ADD_FAILURE() << qPrintable(dialog.objectName()) << " did not open";
        QCoreApplication::processEvents();
    }
}

QString LoanWindows::cell(QTableView* grid, int row, int column) {
    const QAbstractItemModel* model = grid->model();
    if (row == 0) {
        return model->headerData(column, Qt::Horizontal).toString();
    }
    return model->index(row - 1, column).data().toString();
}
