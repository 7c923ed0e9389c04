// The two reports written to PDF: a weekly loan of 1,300 payments with every
// row, and a budget of 500 entries.
#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "common/RegionalSettings.h"
#include "reports/AmortisationReport.h"
#include "reports/BudgetReport.h"
#include "reports/PageFrame.h"
#include "reports/ReportLogos.h"
#include "reports/ReportPdf.h"
#include "ui/ScheduleModel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const RegionalSettings& regional() {
    static const RegionalSettings settings = RegionalSettings::fromName(QStringLiteral("en_AU"));
    return settings;
}

PageFrameContent frameContent(const QString& title, const ColumnSet& columns) {
    PageFrameContent content;
    content.title = title;
    content.dateText = regional().shortDate(QDate(2026, 12, 16));
    content.builtInLogo = ReportLogos::builtIn();
    content.columns = columns;
    return content;
}

void AmortisationEveryRowToPdf(benchmark::State& state) {
    ScheduleRequest request;
    request.firstPaymentDate = QDate(2024, 1, 15);
    request.paymentCount = 1300;
    request.loanAmount = 300000.0f;
    request.ratePerPeriod = 0.065f / 52;
    request.payment = 467.06f;
    request.paymentsPerYear = 52;
    request.daysPerPeriod = 7;
    ScheduleModel model;
    model.setSchedule(Schedule(request, regional()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("amortisation.pdf"));
    PageFrame frame(frameContent(AmortisationReport::title(), AmortisationReport::columns()));
    int pages = 0;
    for (auto _ : state) {
        const ReportOutcome outcome =
            ReportPdf::write(path, QPageSize(QPageSize::A4), frame, [&](ReportCanvas& canvas) {
                AmortisationReport::printBody(canvas, AmortisationReport::rowsFromModel(model),
                                              request.firstPaymentDate, false, regional());
            });
        pages = outcome.pages;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(AmortisationEveryRowToPdf)->Unit(benchmark::kMillisecond);

void BudgetOf500EntriesToPdf(benchmark::State& state) {
    BudgetSheet sheet;
    const SectionId sections[] = {SectionId::Income, SectionId::Expense, SectionId::LongTerm,
                                  SectionId::Savings};
    for (int i = 0; i < 500; ++i) {
        const SectionId section = i < 50    ? sections[0]
                                  : i < 400 ? sections[1]
                                  : i < 450 ? sections[2]
                                            : sections[3];
        sheet.section(section).place(
            {QStringLiteral("Category %1").arg(i / 7), QStringLiteral("Entry number %1").arg(i),
             QString::number(10 + i % 90) + QStringLiteral(".25"),
             section == SectionId::LongTerm ? QStringLiteral("5") : QStringLiteral("Monthly")});
    }
    BudgetDetails details;
    details.firstName = QStringLiteral("Ann");
    details.payFrequency = QStringLiteral("Fortnightly");
    details.payPerPeriod = QStringLiteral("2500");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("budget.pdf"));
    PageFrame frame(frameContent(BudgetReport::title(), BudgetReport::columns(details)));
    int pages = 0;
    for (auto _ : state) {
        const ReportOutcome outcome =
            ReportPdf::write(path, QPageSize(QPageSize::A4), frame, [&](ReportCanvas& canvas) {
                BudgetReport::printBody(canvas, sheet, details, regional());
            });
        pages = outcome.pages;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BudgetOf500EntriesToPdf)->Unit(benchmark::kMillisecond);

} // namespace
