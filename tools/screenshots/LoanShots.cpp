// The Loan / Mortgage Analysis window, Additional Loan Features, the Loan
// Report and Budget and Loan, each on the loan of 200,000 at 7.5 per cent over
// 25 years.
#include "LoanShots.h"

#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageadditional.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/Tfrmmortgagecalculator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <functional>

namespace {

// A budget with $18,600 to spare a year: $1,550 a month, short of the
// payments from a rate of 8.25 per cent.
Tfrmbudgetloan::Budget shortBudget() {
    return {QString(), Money::fromTenThousandths(576000000), Money::fromTenThousandths(390000000)};
}

// The four windows wired as the start-up wires them, with the loan calculated.
struct LoanChain {
    explicit LoanChain(ShotContext& context, Tfrmbudgetloan::BudgetSource budget = shortBudget)
        : calculator(context.services()), additional(context.services()),
          report(context.services()), budgetLoan(context.services()) {
        calculator.setLoanWindows(&additional, &report);
        calculator.setBudgetLoan(&budgetLoan, std::move(budget));
        calculator.show();
        calculator.findChild<QDateEdit*>(QStringLiteral("firstdate"))->setDate(QDate(2024, 1, 15));
        setText(calculator, "edamount", "200000");
        setText(calculator, "edinterestrate", "7.5");
        setText(calculator, "edloanperiod", "25");
        click(calculator, "pbpayment");
    }

    static void setText(QWidget& window, const char* box, const char* text) {
        window.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    }
    static void click(QWidget& window, const char* button) {
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    // Opens a window modally through its opener's button and runs `inside` while it is up.
    static void whileOpen(QDialog& window, QWidget& opener, const char* button,
                          const std::function<void()>& inside) {
        QTimer::singleShot(0, &window, [&window, inside] {
            inside();
            window.close();
        });
        click(opener, button);
    }

    // The features window with an offset balance, a savings deposit and an extra payment.
    void withFeatures(const std::function<void()>& inside) {
        whileOpen(additional, calculator, "pbadditional", [this, inside] {
            setText(additional, "edoffset", "20000");
            setText(additional, "edoffsetsavings", "200");
            setText(additional, "edamount", "100");
            click(additional, "pbpayment");
            inside();
        });
    }

    Tfrmmortgagecalculator calculator;
    Tfrmmortgageadditional additional;
    Tfrmmortgageamortisation report;
    Tfrmbudgetloan budgetLoan;
};

} // namespace

namespace LoanShots {

void calculator(ShotContext& context) {
    LoanChain chain(context);
    context.save(&chain.calculator, QStringLiteral("loan-calculator"));
}

void features(ShotContext& context) {
    LoanChain chain(context);
    chain.withFeatures([&] { context.save(&chain.additional, QStringLiteral("loan-features")); });
}

void report(ShotContext& context) {
    LoanChain chain(context);
    chain.withFeatures([&] {
        LoanChain::whileOpen(chain.report, chain.additional, "pbamortise",
                             [&] { context.save(&chain.report, QStringLiteral("loan-report")); });
    });
}

} // namespace LoanShots

namespace LoanShots {

void budgetLoan(ShotContext& context) {
    LoanChain chain(context);
    LoanChain::whileOpen(chain.budgetLoan, chain.calculator, "pbbudget", [&] {
        context.save(&chain.budgetLoan, QStringLiteral("budget-and-loan"));
        // The rate table behind it, marked where the budget falls short.
        context.save(&chain.calculator, QStringLiteral("loan-calculator-marked"));
    });

    LoanChain refused(context, [] {
        return Tfrmbudgetloan::Budget{
            QStringLiteral("One or more Expense entries have invalid amounts"), {}, {}};
    });
    LoanChain::whileOpen(refused.budgetLoan, refused.calculator, "pbbudget", [&] {
        context.save(&refused.budgetLoan, QStringLiteral("budget-and-loan-invalid"));
    });
}

} // namespace LoanShots

namespace LoanShots {

void lender(ShotContext& context) {
    LoanChain chain(context);
    Tfrmmortgagecalculator& calculator = chain.calculator;
    calculator.findChild<QDateEdit*>(QStringLiteral("settlementdate"))->setDate(QDate(2024, 1, 15));
    calculator.findChild<QSpinBox*>(QStringLiteral("spininterestonly"))->setValue(1);
    auto* rates = calculator.findChild<QTableWidget*>(QStringLiteral("gridratechanges"));
    rates->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1/7/2026")));
    rates->setItem(0, 1, new QTableWidgetItem(QStringLiteral("6.25")));
    rates->setItem(0, 2, new QTableWidgetItem(QStringLiteral("kept")));
    calculator.findChild<QComboBox*>(QStringLiteral("cbmethod"))->setCurrentIndex(1);
    context.save(&calculator, QStringLiteral("loan-calculator-lender"));
    LoanChain::whileOpen(chain.report, calculator, "pbamortise", [&] {
        context.save(&chain.report, QStringLiteral("loan-report-lender"));
    });
    chain.withFeatures(
        [&] { context.save(&chain.additional, QStringLiteral("loan-features-lender")); });
}

} // namespace LoanShots
