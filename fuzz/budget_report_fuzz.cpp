// Any bytes read as a budget file, as its Budget Summary Report lays them out
// on the recording canvas: pages that end, or a report given up with its
// message; never a crash, undefined behaviour or a hang.
#include "FuzzFile.h"
#include "budget/BudgetFile.h"
#include "budget/NameLine.h"
#include "common/RegionalSettings.h"
#include "reports/BudgetReport.h"
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportRun.h"

#include <QGuiApplication>
#include <cstdlib>

// Fonts and their metrics need a GUI application; no display is needed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const QString path = writeFuzzFile(data, size, QStringLiteral("FCDPbudget.dpd"));
    BudgetSheet sheet;
    BudgetDetails details;
    if (!readBudgetFile(path, sheet, details).isEmpty()) {
        return 0;
    }

    PageFrameContent content;
    content.title = BudgetReport::title();
    content.clientLine = nameLine(details.firstName, details.partnerFirstName);
    content.dateText = QStringLiteral("17/12/2026");
    content.columns = BudgetReport::columns(details);
    PageFrame frame(content);
    RecordingCanvas canvas;
    const ReportOutcome outcome = runReport(canvas, frame, [&](ReportCanvas& c) {
        BudgetReport::printBody(c, sheet, details, regional);
    });
    const bool ended = outcome.completed() && canvas.finished() && frame.endOfReport();
    const bool givenUp = outcome.status == ReportOutcome::Status::Failed &&
                         !outcome.message.isEmpty() && !frame.endOfReport();
    if ((!ended && !givenUp) || outcome.pages < 1 || outcome.pages != canvas.report().pageCount()) {
        std::abort();
    }
    return 0;
}
