#pragma once

#include "reports/ReportRun.h"

#include <functional>

class QPrinter;
struct RecordedReport;

// A run of a report (runReport) recorded for a printer's paper and resolution,
// for the preview; told each page's number as it starts.
ReportOutcome recordReport(const QPrinter& paper, PageFrame& frame, const ReportBody& body,
                           RecordedReport& into, const std::function<void(int)>& pageStarted = {});
