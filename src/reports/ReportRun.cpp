/*
 * Drives one report through a canvas and a page frame, and turns a thrown ReportAbandoned into a
 * Cancelled or Failed outcome instead of letting it escape.
 */
#include "reports/ReportRun.h"

#include "reports/PageFrame.h"
#include "reports/ReportAbandoned.h"
#include "reports/ReportCanvas.h"

ReportOutcome runReport(ReportCanvas& canvas, PageFrame& frame, const ReportBody& body) {
    ReportOutcome outcome;
    frame.reset();
    canvas.setMargins(PageFrame::kMargin, PageFrame::kMargin, PageFrame::kMargin,
                      PageFrame::kMargin);
    canvas.setPageHandlers([&frame](ReportCanvas& c) { frame.header(c); },
                           [&frame](ReportCanvas& c) { frame.footer(c); });
    try {
        canvas.beginReport();
        body(canvas);
        // Set before endReport, which prints the last page's footer, so that footer can tell it is
        // the last.
        frame.setEndOfReport();
        canvas.endReport();
    } catch (const ReportAbandoned& abandoned) {
        if (abandoned.cancelled) {
            canvas.cancelReport();
        } else {
            canvas.abandonReport();
        }
        outcome.status =
            abandoned.cancelled ? ReportOutcome::Status::Cancelled : ReportOutcome::Status::Failed;
        outcome.message = abandoned.message;
    }
    // Read on both paths, so an abandoned run still reports how many pages it made.
    outcome.pages = canvas.pageNumber();
    // The handlers capture `frame` by reference; clearing them leaves the canvas holding nothing
    // tied to it.
    canvas.setPageHandlers({}, {});
    return outcome;
}
