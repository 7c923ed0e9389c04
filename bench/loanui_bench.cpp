#include "common/Clock.h"
#include "common/Services.h"
#include "loan/Schedule.h"
#include "loanui/Tfrmmortgageamortisation.h"

#include <QCoreApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

class SilentMessages final : public MessageSeam {
public:
    MessageAnswer show(MessageKind, const QString&, MessageButtons, QWidget*) override {
        return MessageAnswer::Ok;
    }
};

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
    SilentMessages messages;
    Clock clock;
    Services services{.messages = messages,
                      .shellOpen = ShellOpener{},
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(),
                      .reportPrompts = ReportPrompts::unanswered()};
    Tfrmmortgageamortisation window(services);
    window.setRequest(request);
    for (auto _ : state) {
        window.show();
        // The chart lays itself out on posted events; the first screen has them done.
        QCoreApplication::processEvents();
        QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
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

} // namespace
