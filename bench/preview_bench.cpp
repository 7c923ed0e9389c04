// The report preview of a 1,700-page Amortisation Report: opening it, and
// going from page to page by its buttons, keys and page field. Each step
// counts until the window is painted again.
#include "common/MessageSeam.h"
#include "common/RegionalSettings.h"
#include "reports/AmortisationReport.h"
#include "reports/PageFrame.h"
#include "reports/RecordedReport.h"
#include "reports/ReportLogos.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportRecord.h"
#include "reports/ReportRun.h"
#include "ui/ScheduleModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

class SilentMessages final : public MessageSeam {
public:
    MessageAnswer show(MessageKind, const QString&, MessageButtons, QWidget*) override {
        return MessageAnswer::Ok;
    }
};

QPrinter& printer() {
    static QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    return printer;
}

// A weekly loan of 88,400 payments printed in full: 1,700 pages.
const RecordedReport& longReport() {
    static const RecordedReport report = [] {
        const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
        ScheduleRequest request;
        request.firstPaymentDate = QDate(2024, 1, 15);
        request.paymentCount = 88400;
        request.loanAmount = 200000;
        request.ratePerPeriod = 0.00002f;
        request.payment = 4.63f;
        request.paymentsPerYear = 52;
        request.daysPerPeriod = 7;
        ScheduleModel model;
        model.setSchedule(Schedule(request, regional));
        PageFrameContent content;
        content.title = AmortisationReport::title();
        content.dateText = regional.shortDate(QDate(2026, 12, 16));
        content.builtInLogo = ReportLogos::builtIn();
        content.columns = AmortisationReport::columns();
        PageFrame frame(content);
        const AmortisationReport::ScheduleRows rows = AmortisationReport::rowsFromModel(model);
        RecordedReport recorded;
        recordReport(
            printer(), frame,
            [&](ReportCanvas& canvas) {
                AmortisationReport::printBody(canvas, rows, request.firstPaymentDate, false,
                                              regional);
            },
            recorded);
        return recorded;
    }();
    return report;
}

// What the user sees once the events of the step are done.
void screen(QWidget& window) {
    QCoreApplication::processEvents();
    QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted);
}

// The preview on its first page, taking keys.
struct OpenPreview {
    SilentMessages messages;
    ReportPreviewDialog dialog{longReport(), printer(), ReportPrompts::unanswered(), messages,
                               QString()};

    explicit OpenPreview(benchmark::State& state) {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog)) {
            state.SkipWithError("the preview did not become the active window");
        }
        screen(dialog);
    }
    QAbstractButton* button(const char* name) {
        return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    int page() const { return dialog.preview()->currentPage(); }
};

void OpenPreviewOf1700Pages(benchmark::State& state) {
    const RecordedReport& report = longReport();
    SilentMessages messages;
    for (auto _ : state) {
        ReportPreviewDialog preview(report, printer(), ReportPrompts::unanswered(), messages,
                                    QString());
        preview.show();
        screen(preview);
        state.PauseTiming();
        preview.hide();
        state.ResumeTiming();
    }
    state.counters["pages"] = report.pageCount();
}
BENCHMARK(OpenPreviewOf1700Pages)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

void NextButtonIn1700Pages(benchmark::State& state) {
    OpenPreview preview(state);
    for (auto _ : state) {
        preview.button("pbnext")->click();
        screen(preview.dialog);
    }
    state.counters["reached"] = preview.page();
}
BENCHMARK(NextButtonIn1700Pages)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7);

void PageDownKeyIn1700Pages(benchmark::State& state) {
    OpenPreview preview(state);
    for (auto _ : state) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        screen(preview.dialog);
    }
    state.counters["reached"] = preview.page();
}
BENCHMARK(PageDownKeyIn1700Pages)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7);

// First to last and back by the buttons: the jump itself, as both pages stay
// drawn after the first two steps.
void FirstAndLastIn1700Pages(benchmark::State& state) {
    OpenPreview preview(state);
    bool last = false;
    for (auto _ : state) {
        last = !last;
        preview.button(last ? "pblast" : "pbfirst")->click();
        screen(preview.dialog);
    }
    state.counters["reached"] = preview.page();
}
BENCHMARK(FirstAndLastIn1700Pages)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(7);

// A page number typed into the page field, then Enter.
void TypedPageIn1700Pages(benchmark::State& state) {
    OpenPreview preview(state);
    auto* field = preview.dialog.findChild<QLineEdit*>(QStringLiteral("edpage"));
    int page = 0;
    for (auto _ : state) {
        page = (page + 367) % 1700 + 1;
        field->setText(QString::number(page));
        QTest::keyClick(field, Qt::Key_Return);
        screen(preview.dialog);
    }
    state.counters["reached"] = preview.page();
}
BENCHMARK(TypedPageIn1700Pages)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(7);

} // namespace
