#pragma once

#include <QString>
#include <functional>

class PageFrame;
class ReportCanvas;

// The body of a report: prints from the line under the first heading row and
// may start new pages. It throws ReportAbandoned to end the run.
using ReportBody = std::function<void(ReportCanvas&)>;

struct ReportOutcome {
    enum class Status { Completed, Failed, Cancelled };
    Status status = Status::Completed;
    QString message; // why it failed
    int pages = 0;

    bool completed() const { return status == Status::Completed; }
};

// One run of a report: margins of 1.0 cm, the first page's header, the body,
// the end-of-report flag and the last page's footer. A body that gives up
// leaves the pages printed so far, the last one without its footer.
ReportOutcome runReport(ReportCanvas& canvas, PageFrame& frame, const ReportBody& body);
