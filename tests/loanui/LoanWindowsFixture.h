#pragma once

#include "common/Services.h"
#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageadditional.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/Tfrmmortgagecalculator.h"
#include "support/FixedClock.h"
#include "support/QStringPrinting.h"
#include "support/RecordingMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

// A loan as typed into the calculator.
struct LoanEntry {
    QString amount, rate, period;
    int unit = 0;      // 0 Years, 1 Payments
    int frequency = 3; // Monthly
    QString payment;
};

// $200,000 at 7.5% over 25 years, monthly, the payment to be solved.
inline const LoanEntry kHomeLoan{"200000", "7.5", "25", 0, 3, ""};

// Whole currency units as a budget's yearly total.
inline Money units(std::int64_t whole) {
    return Money::fromTenThousandths(whole * 10000);
}

// The long-lived loan windows as the start-up wires them, in an Australian
// locale, with every message box recorded. Budget and Loan reads `budget`.
class LoanWindows : public ::testing::Test {
protected:
    LoanWindows();
    ~LoanWindows() override;

    template <typename T> T* in(QWidget& window, const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* box(QWidget& window, const char* name) { return in<QLineEdit>(window, name); }
    QLabel* label(QWidget& window, const char* name) { return in<QLabel>(window, name); }
    QComboBox* list(const char* name) { return in<QComboBox>(calculator, name); }
    QPushButton* button(QWidget& window, const char* name) { return in<QPushButton>(window, name); }

    // Types into a box as a person would: clears it and sends the keys.
    void type(QWidget& window, const char* name, const QString& text);
    void click(QWidget& window, const char* name);
    // Chooses a list entry as a person would, with the keyboard.
    void choose(const char* listName, int index);

    // Opens the calculator, clears it, enters a loan and clicks "Calculate".
    void calculate(const LoanEntry& loan);

    // Runs `inside` while `dialog` is up in its own modal loop, then closes it.
    // `open` is the action that opens it.
    void whileModal(QDialog& dialog, const std::function<void()>& open,
                    const std::function<void()>& inside);

    // Cell text of a grid row as the grids number them: row 0 is the header.
    static QString cell(QTableView* grid, int row, int column);

    static const QDate kFirstPayment;

    RecordingMessages messages;
    FixedClock clock{kFirstPayment};
    Services services;
    Tfrmmortgagecalculator calculator;
    Tfrmmortgageadditional additional;
    Tfrmmortgageamortisation report;
    // $13,000 to spare a year.
    Tfrmbudgetloan::Budget budget{QString(), units(52000), units(39000)};
    Tfrmbudgetloan budgetLoan;
};
