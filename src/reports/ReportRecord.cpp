/*
 * Runs the report on a recording canvas sized to the printer's paper and resolution, passing each
 * page start on to `pageStarted`.
 */
#include "reports/ReportRecord.h"

#include "reports/PainterCanvas.h"
#include "reports/RecordingCanvas.h"

#include <QPrinter>

ReportOutcome recordReport(const QPrinter& paper, PageFrame& frame, const ReportBody& body,
                           RecordedReport& into, const std::function<void(int)>& pageStarted) {
    RecordingCanvas canvas(PainterCanvas::paperSize(paper), paper.resolution());
    canvas.setPageStarted(pageStarted);
    const ReportOutcome outcome = runReport(canvas, frame, body);
    // Taken on every outcome, so a failed or cancelled run still hands back the pages it made.
    into = canvas.takeReport();
    return outcome;
}
