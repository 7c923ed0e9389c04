#pragma once

#include "reports/ReportRun.h"

#include <QByteArray>
#include <QPageRanges>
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

// The name every report document carries in its PDF title.
QString documentTitle();

// Lays the report out straight onto the PDF.
ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted = {});

// As write(), into a device open for writing (standard output); `name` is
// how messages call it.
ReportOutcome writeInto(QIODevice& device, const QString& name, const QPageSize& paper,
                        PageFrame& frame, const ReportBody& body);

// Writes a report laid out before (the preview's pages): the pages in
// `pages`, or every page when it is empty, on the paper it was laid out for,
// in either orientation.
ReportOutcome writeRecorded(const QString& path, const RecordedReport& report,
                            const QPageRanges& pages = {},
                            const std::function<void(int)>& pageStarted = {});

// The same PDF in memory, titled `title`. Throws ReportAbandoned when it
// cannot be made or the status window's Cancel stops it.
QByteArray fromRecorded(const RecordedReport& report, const QPageRanges& pages,
                        const QString& title, const std::function<void(int)>& pageStarted = {});

} // namespace ReportPdf
