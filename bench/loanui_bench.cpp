#include "common/Clock.h"
#include "common/Services.h"
#include "loan/Schedule.h"
#include "loan/SolveLoan.h"
#include "loanui/RateTableModel.h"
#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/Tfrmmortgagecalculator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

class SilentMessages final : public MessageSeam {
public:
    MessageAnswer show(MessageKind, const QString&, MessageButtons, QWidget*) override {
        return MessageAnswer::Ok;
    }
};

// The program's services, with nobody to answer a message or a prompt.
struct QuietServices {
    SilentMessages messages;
    Clock clock;
    Services services{.messages = messages,
                      .shellOpen = ShellOpener{},
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(),
                      .reportPrompts = ReportPrompts::unanswered()};
};

// One showing of a window painted into a pixmap; hiding it is not timed.
void showAndPaint(benchmark::State& state, QWidget& window) {
    window.show();
    // A chart lays itself out on posted events; the first screen has them done.
    QCoreApplication::processEvents();
    QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted);
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
}

ScheduleRequest weeklyWithFeatures() {
    ScheduleRequest request;
    request.firstPaymentDate = QDate(2024, 1, 15);
    request.paymentCount = 1300;
    request.loanAmount = 200000;
    request.ratePerPeriod = static_cast<float>(7.5 / 5200);
    request.payment = 340.79f;
    request.paymentsPerYear = 52;
    request.daysPerPeriod = 7;
    request.offsetInUse = true;
    request.depositInUse = true;
    request.offsetBalance = 20000;
    request.savingsDeposit = 50;
    request.extraPayment = 25;
    return request;
}

ScheduleRequest hundredThousandPayments() {
    ScheduleRequest request;
    request.firstPaymentDate = QDate(2024, 1, 15);
    request.paymentCount = 100000;
    request.loanAmount = 200000;
    request.ratePerPeriod = 0.00002f;
    request.payment = 4.63f;
    request.paymentsPerYear = 52;
    request.daysPerPeriod = 7;
    return request;
}

// Shows the window offscreen and forces its first paint, as a person opening it would see it.
void openReport(benchmark::State& state, const ScheduleRequest& request) {
    QuietServices quiet;
    Services& services = quiet.services;
    Tfrmmortgageamortisation window(services);
    window.setRequest(request);
    for (auto _ : state) {
        showAndPaint(state, window);
    }
}

void BM_OpenReport_1300WeeklyWithFeatures(benchmark::State& state) {
    openReport(state, weeklyWithFeatures());
}
BENCHMARK(BM_OpenReport_1300WeeklyWithFeatures)->Unit(benchmark::kMillisecond);

void BM_OpenReport_100000Payments(benchmark::State& state) {
    openReport(state, hundredThousandPayments());
}
BENCHMARK(BM_OpenReport_100000Payments)->Unit(benchmark::kMillisecond);

// Budget and Loan handed a loan and a budget, as the calculator opens it: every
// figure, its texts and the rate table's marks, which change at every round
// (two budgets in turn) so that the calculator's table is marked afresh.
enum class BudgetLoanRun { Figures, BuildAndFigures, Paint };
void budgetLoan(benchmark::State& state, BudgetLoanRun run) {
    QuietServices quiet;
    Services& services = quiet.services;
    LoanInputs inputs;
    inputs.amountText = QStringLiteral("200000");
    inputs.rateText = QStringLiteral("7.5");
    inputs.periodText = QStringLiteral("25");
    inputs.firstPaymentDate = QDate(2024, 1, 15);
    const CalculatedLoan loan = solveLoan(inputs, LoanTerms(), services.regional)->loan;
    // Short from the third row, and from the eleventh.
    const Tfrmbudgetloan::Budget budgets[] = {
        {QString(), Money::fromTenThousandths(576000000), Money::fromTenThousandths(390000000)},
        {QString(), Money::fromTenThousandths(600000000), Money::fromTenThousandths(390000000)}};
    Tfrmbudgetloan window(services);
    RateTableModel table;
    table.setTable(loan.rateTable);
    QObject::connect(&window, &Tfrmbudgetloan::coverageChanged, &table,
                     [&table](const QList<int>& rows, bool) { table.setUncoveredRows(rows); });
    int round = 0;
    for (auto _ : state) {
        if (run == BudgetLoanRun::BuildAndFigures) {
            Tfrmbudgetloan built(services);
            QObject::connect(
                &built, &Tfrmbudgetloan::coverageChanged, &table,
                [&table](const QList<int>& rows, bool) { table.setUncoveredRows(rows); });
            built.setLoan(loan, budgets[round++ % 2]);
            continue;
        }
        window.setLoan(loan, budgets[round++ % 2]);
        if (run == BudgetLoanRun::Paint) {
            showAndPaint(state, window);
        }
    }
}

void BM_BudgetLoan_Figures(benchmark::State& state) {
    budgetLoan(state, BudgetLoanRun::Figures);
}
BENCHMARK(BM_BudgetLoan_Figures)->Unit(benchmark::kMicrosecond);

// The window made and then handed its figures: a cost the program pays once,
// at start-up, where the window is made for the calculator to reuse.
void BM_BudgetLoan_BuildAndFigures(benchmark::State& state) {
    budgetLoan(state, BudgetLoanRun::BuildAndFigures);
}
BENCHMARK(BM_BudgetLoan_BuildAndFigures)->Unit(benchmark::kMicrosecond);

void BM_BudgetLoan_OpenAndPaint(benchmark::State& state) {
    budgetLoan(state, BudgetLoanRun::Paint);
}
BENCHMARK(BM_BudgetLoan_OpenAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

// A setting of the lender's method changed in the calculator: the 30-year
// daily schedule worked out again and the window painted with its figures.
void BM_Calculator_LenderSettingChanged(benchmark::State& state) {
    QuietServices quiet;
    Tfrmmortgagecalculator calculator(quiet.services);
    calculator.show();
    calculator.findChild<QComboBox*>(QStringLiteral("cbmethod"))->setCurrentIndex(1);
    calculator.findChild<QLineEdit*>(QStringLiteral("edamount"))->setText(QStringLiteral("500000"));
    calculator.findChild<QLineEdit*>(QStringLiteral("edinterestrate"))
        ->setText(QStringLiteral("6"));
    calculator.findChild<QLineEdit*>(QStringLiteral("edloanperiod"))->setText(QStringLiteral("30"));
    calculator.findChild<QPushButton*>(QStringLiteral("pbpayment"))->click();
    auto* rounding = calculator.findChild<QComboBox*>(QStringLiteral("cbrounding"));
    int round = 0;
    for (auto _ : state) {
        rounding->setCurrentIndex(++round % 3);
        QPixmap painted = calculator.grab();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(BM_Calculator_LenderSettingChanged)->Unit(benchmark::kMillisecond);
