/*
 * Writes one of two PDF reports, a budget report or a loan amortisation report, chosen by matching
 * the parsed command's definition name against the kReports table. report() builds one Services
 * bundle with the real clock, standard-error messages, the system locale and the current
 * directory. It passes the bundle to the chosen runner, which first replaces the locale from its
 * own options (and, for the budget, the data directory). Each runner then loads or calculates its
 * data, builds a PageFrame from frameContent plus an optional chart scene, and hands writeReport a
 * lambda that prints the body. A runner's exit status is 2 for unusable options, 1 for a run
 * abandoned on a data or write failure, and 0 on success, with every message on standard error
 * prefixed by the command name.
 */
#include "cli/report/ReportCommand.h"

#include "budget/BudgetFile.h"
#include "budget/DataFileNames.h"
#include "budget/NameLine.h"
#include "budget/Recalculation.h"
#include "charts/ChartScene.h"
#include "charts/LoanProjectionChart.h"
#include "charts/PieChart.h"
#include "cli/BudgetReading.h"
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/LoanOptions.h"
#include "cli/LocaleOption.h"
#include "cli/ReportArguments.h"
#include "common/Clock.h"
#include "common/DataDirectory.h"
#include "common/Services.h"
#include "reports/AmortisationReport.h"
#include "reports/BudgetReport.h"
#include "reports/PageFrame.h"
#include "reports/ReportLogos.h"
#include "reports/ReportPdf.h"
#include "ui/ScheduleModel.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace Cli {

namespace {

// The prefix of every line this command writes to standard error.
const QString kCommand = QStringLiteral("report");
const QString kPdf = QStringLiteral("pdf");
const QString kNoChart = QStringLiteral("no-chart");
const QString kEveryRow = QStringLiteral("every-row");

// Whatever a window would show in a message box goes to standard error.
class StderrMessages final : public MessageSeam {
public:
    MessageAnswer show(MessageKind, const QString& text, MessageButtons buttons,
                       QWidget*) override {
        QTextStream(stderr) << kCommand << ": " << text << '\n';
        // With no window to answer, a box offering only Ok counts as acknowledged, and any other
        // set of buttons is answered No.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

// Exit status 2: the options themselves cannot be used.
int unusable(const QString& reason) {
    QTextStream(stderr) << kCommand << ": " << reason << '\n';
    return 2;
}

// Exit status 1: the options were usable, but the data could not be read or calculated, or the PDF
// could not be written.
int abandoned(const QString& reason) {
    QTextStream(stderr) << kCommand << ": " << reason << '\n';
    return 1;
}

// The frame both reports share: today's date, the logos (a missing sponsor
// logo is worth a warning, not a failure).
PageFrameContent frameContent(const QString& title, const Services& services) {
    PageFrameContent content;
    content.title = title;
    // Reads the clock and locale from services, so each runner sets services.regional before
    // calling this for the date to follow its locale option.
    content.dateText = services.regional.shortDate(services.clock.today());
    content.builtInLogo = ReportLogos::builtIn();
    // Looked up in services.dataDir; budgetReport has already pointed it at its folder, while the
    // amortisation report leaves the current directory.
    const ReportLogos::SponsorLogo sponsor = ReportLogos::readSponsor(services.dataDir);
    if (!sponsor.error.isEmpty()) {
        QTextStream(stderr) << kCommand << ": warning: " << sponsor.error << '\n';
    }
    content.sponsorLogo = sponsor.image;
    return content;
}

// "-" is standard output.
int writeReport(const QString& pdfPath, PageFrame& frame, const ReportBody& body) {
    // Every report is printed on A4.
    const QPageSize paper(QPageSize::A4);
    ReportOutcome outcome;
    // A path of "-" sends the PDF to standard output, through a QFile opened unbuffered on
    // stdout's descriptor; any other text is a file path.
    if (pdfPath == QLatin1String("-")) {
        QFile out;
        if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return abandoned(out.errorString());
        }
        outcome = ReportPdf::writeInto(out, QStringLiteral("standard output"), paper, frame, body);
    } else {
        outcome = ReportPdf::write(pdfPath, paper, frame, body);
    }
    // A failed write gives exit 1 with the outcome's message.
    return outcome.completed() ? 0 : abandoned(outcome.message);
}

// The budget report's options after reading: the data folder, the PDF path ("-" for standard
// output), the locale, and whether to draw the pie chart.
struct BudgetArgs {
    QString dir;
    QString pdf;
    RegionalSettings regional;
    bool chart = true;
};

// The budget report's own options; an error text when they are unusable.
QString readBudgetArgs(const CommandLine& line, BudgetArgs& out) {
    out.dir = savedBudgetFolder(line);
    out.pdf = line.value(kPdf);
    // The chart is drawn unless --no-chart is given.
    out.chart = !line.isSet(kNoChart);
    if (out.pdf.isEmpty()) {
        return QStringLiteral("--pdf is required");
    }
    // The folder is checked only when --dir was given; otherwise a folder that does not exist
    // shows up later as a missing budget file, since find then matches nothing.
    if (line.isSet(QStringLiteral("dir")) && !QFileInfo(out.dir).isDir()) {
        return QStringLiteral("--dir '%1' is not a directory").arg(out.dir);
    }
    QString error;
    // When no settings come back, out.regional keeps its default, and the error text (empty on
    // success) becomes this function's result.
    const auto regional = regionalFromOption(line, error);
    if (regional) {
        out.regional = *regional;
    }
    return error;
}

int budgetReport(const CommandLine& line, Services& services) {
    BudgetArgs options;
    const QString error = readBudgetArgs(line, options);
    if (!error.isEmpty()) {
        return unusable(error);
    }
    // From here on frameContent and the printing read the locale and folder from services.
    services.regional = options.regional;
    services.dataDir = DataDirectory(options.dir);
    const RegionalSettings& regional = services.regional;
    const DataDirectory& dataDir = services.dataDir;
    // A case-insensitive lookup; a missing budget is exit 1, not 2, because the options themselves
    // were well formed.
    const auto budgetPath = dataDir.find(DataFileNames::kBudget);
    if (!budgetPath) {
        return abandoned(missingBudgetMessage(dataDir.path()));
    }
    BudgetSheet sheet;
    BudgetDetails details;
    const BudgetRead read = readBudget(*budgetPath, sheet, details);
    if (!read.error.isEmpty()) {
        return abandoned(read.error);
    }
    // Gaps only produce a warning; the report is still written from what was read.
    if (read.gaps.any()) {
        QTextStream(stderr) << kCommand << ": " << gapsWarning(*budgetPath, read.gaps) << '\n';
    }

    PageFrameContent content = frameContent(BudgetReport::title(), services);
    content.clientLine = nameLine(details.firstName, details.partnerFirstName);
    content.columns = BudgetReport::columns(details);
    // The expense summary chart as the Summary page draws it after a recalculation.
    std::unique_ptr<ChartScene> chart;
    if (options.chart) {
        // If the recalculation does not complete, the pie is drawn without slices rather than the
        // report being abandoned.
        const RecalcResult totals = recalculate(sheet, details, regional);
        // The pie is not deleted here: it goes to the ChartScene, and content.chart is made from
        // that scene's raw pointer, so chart must outlive writeReport.
        auto* pie = new PieChart(PieChart::summaryLook(), regional);
        pie->setNameLine(content.clientLine);
        if (totals.status == RecalcStatus::Complete) {
            pie->setSlices(PieSlices::summarySlices(totals.dissection));
        }
        // The white the Summary page's view paints round the pie's edge.
        chart = std::make_unique<ChartScene>(pie, pie->look().size, Qt::white);
        content.chart = ReportChart::fromScene(chart.get());
    }
    PageFrame frame(content);
    // The lambda captures by reference and runs inside writeReport, while sheet, details and
    // regional are still alive.
    return writeReport(options.pdf, frame, [&](ReportCanvas& canvas) {
        BudgetReport::printBody(canvas, sheet, details, regional);
    });
}

int amortisationReport(const CommandLine& line, Services& services) {
    const ParsedOptions parsed = readLoanOptions(line, services.clock);
    if (!parsed.options) {
        return unusable(parsed.error);
    }
    const QString pdf = line.value(kPdf);
    if (pdf.isEmpty()) {
        return unusable(QStringLiteral("--pdf is required"));
    }
    const LoanOptions& o = *parsed.options;
    // There is no data-directory option here, so in this function the current directory matters
    // only for the sponsor logo.
    services.regional = o.regional;
    // The Loan Report window opens only after a successful calculation.
    const Calculation c = calculate(o);
    if (!c.outcome.ok()) {
        return abandoned(c.outcome.message());
    }
    QString error;
    const ScheduleRequest request = scheduleRequest(o, c.terms, error);
    if (!error.isEmpty()) {
        return abandoned(error);
    }
    // The schedule as the Loan Report window holds it, in its grid and its chart.
    ScheduleModel schedule;
    // The schedule is built with the locale the options chose.
    schedule.setSchedule(Schedule(request, services.regional));
    if (!schedule.schedule().isValid()) {
        return abandoned(schedule.schedule().message());
    }

    PageFrameContent content = frameContent(AmortisationReport::title(), services);
    content.columns = AmortisationReport::columns();
    std::unique_ptr<ChartScene> chart;
    if (!line.isSet(kNoChart)) {
        auto* projection = new LoanProjectionChart;
        // Unlike the budget pie, no background colour is passed, and the projection gets its
        // schedule after the scene is made.
        chart = std::make_unique<ChartScene>(projection, LoanProjectionChart::kSize);
        projection->setSchedule(schedule.schedule());
        content.chart = ReportChart::fromScene(chart.get());
    }
    PageFrame frame(content);
    // The anniversaries flag given to printBody is true unless --every-row is set.
    const bool anniversaries = !line.isSet(kEveryRow);
    return writeReport(pdf, frame, [&](ReportCanvas& canvas) {
        AmortisationReport::printBody(canvas, AmortisationReport::rowsFromModel(schedule),
                                      request.firstPaymentDate, anniversaries, services.regional);
    });
}

// What runs each report, by its definition.
const struct {
    // Each entry pairs a function that returns a command definition with the runner for that
    // report.
    CommandDefinition (*definition)();
    int (*run)(const CommandLine& line, Services& services);
} kReports[] = {
    {reportBudgetCommand, budgetReport},
    {reportAmortisationCommand, amortisationReport},
};

} // namespace

int report(const QStringList& args) {
    // The run's services: today from the real clock, messages on standard
    // error; each report sets the locale and data directory its options give.
    StderrMessages messages;
    const Clock clock;
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl&) { return false; },
                      .clock = clock,
                      .regional = RegionalSettings::system(),
                      .dataDir = DataDirectory(),
                      .reportPrompts = ReportPrompts::unanswered()};
    const ReportArguments read = readReportArguments(args);
    // With no parsed command line, readReportArguments has already settled the exit status.
    if (!read.line) {
        return read.status;
    }
    for (const auto& [definition, run] : kReports) {
        // Matches by definition name, calling each entry's definition function in table order
        // until one matches.
        if (definition().name == read.line->definition().name) {
            return run(*read.line, services);
        }
    }
    // Reached only when the parsed definition has no runner in kReports.
    return abandoned(QStringLiteral("no report '%1' in this program").arg(read.report));
}

} // namespace Cli
