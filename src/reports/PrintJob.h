#pragma once

#include "reports/ReportRun.h"

#include <functional>

class QPrinter;
struct RecordedReport;

namespace PrintJob {

// Sends a laid-out report to the printer as one job named `jobName`: the
// pages the printer's set-up asks for, in its copies. The job is handed to
// the printing service's queue and its acceptance checked; Failed, with the
// reason in the message, when it was not taken, so that nothing is told as
// printed that was not. Told each page's number as it is sent.
ReportOutcome send(const RecordedReport& report, QPrinter& printer, const QString& jobName,
                   const std::function<void(int)>& pageStarted = {});

} // namespace PrintJob
