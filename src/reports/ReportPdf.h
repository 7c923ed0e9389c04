#pragma once

#include "reports/ReportRun.h"

#include <QPageSize>
#include <QString>
#include <functional>

class PageFrame;
struct RecordedReport;

// Reports written to PDF files. A file is replaced only by a complete report:
// a run that fails or is cancelled leaves whatever was there before.
namespace ReportPdf {

constexpr int kDotsPerInch = 1200;

// The name every report document carries (print job and PDF title).
QString documentTitle();

// Lays the report out straight onto the PDF.
ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted = {});

// Writes a report laid out before (the preview's pages).
ReportOutcome writeRecorded(const QString& path, const RecordedReport& report,
                            const std::function<void(int)>& pageStarted = {});

} // namespace ReportPdf
