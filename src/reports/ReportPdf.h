#pragma once

#include "reports/ReportRun.h"

#include <QPageSize>
#include <QString>
#include <functional>

class PageFrame;
class QIODevice;
struct RecordedReport;

// Reports written to PDF files. A file is replaced only by a complete report:
// a run that fails or is cancelled leaves whatever was there before. A pipe
// or a character device named is written into, never replaced; anything else
// that is no file (a directory, a socket, a disk) is refused.
namespace ReportPdf {

constexpr int kDotsPerInch = 1200;

// The name every report document carries (print job and PDF title).
QString documentTitle();

// Lays the report out straight onto the PDF.
ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted = {});

// As write(), into a device open for writing (standard output); `name` is
// how messages call it.
ReportOutcome writeInto(QIODevice& device, const QString& name, const QPageSize& paper,
                        PageFrame& frame, const ReportBody& body);

// Writes a report laid out before (the preview's pages).
ReportOutcome writeRecorded(const QString& path, const RecordedReport& report,
                            const std::function<void(int)>& pageStarted = {});

} // namespace ReportPdf
