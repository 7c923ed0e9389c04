#include "reports/ReportPdf.h"

#include "common/FileReplacement.h"
#include "reports/PainterCanvas.h"
#include "reports/RecordedReport.h"
#include "reports/ReportAbandoned.h"

#include <QBuffer>
#include <QPdfWriter>

namespace ReportPdf {

namespace {

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write the file \"%1\": %2").arg(path, reason);
}

void prepare(QPdfWriter& writer, const QPageSize& paper) {
    writer.setTitle(documentTitle());
    writer.setCreator(QStringLiteral("Fiscora - Dawnpath"));
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Runs `paint` on a PDF writer; the file is replaced only by a completed
// report. The PDF is made in memory, so that every byte of it is written
// with its result checked.
ReportOutcome toFile(const QString& path, const QPageSize& paper,
                     const std::function<ReportOutcome(QPdfWriter&)>& paint) {
    FileReplacement file(path);
    if (const QString reason = file.open(); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), 0};
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    ReportOutcome outcome;
    {
        QPdfWriter writer(&buffer);
        prepare(writer, paper);
        outcome = paint(writer);
    }
    if (!outcome.completed()) {
        return outcome;
    }
    if (const QString reason = file.finish(pdf); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), outcome.pages};
    }
    return outcome;
}

} // namespace

QString documentTitle() {
    return QStringLiteral("Fiscora Report");
}

ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted) {
    return toFile(path, paper, [&](QPdfWriter& writer) {
        PainterCanvas canvas(writer);
        canvas.setPageStarted(pageStarted);
        return runReport(canvas, frame, body);
    });
}

ReportOutcome writeRecorded(const QString& path, const RecordedReport& report,
                            const std::function<void(int)>& pageStarted) {
    const QPageSize paper(report.pageSize * 10.0, QPageSize::Millimeter);
    return toFile(path, paper, [&](QPdfWriter& writer) {
        try {
            paintRecordedReport(report, writer, pageStarted);
        } catch (const ReportAbandoned& abandoned) {
            return ReportOutcome{abandoned.cancelled ? ReportOutcome::Status::Cancelled
                                                     : ReportOutcome::Status::Failed,
                                 abandoned.message, 0};
        }
        return ReportOutcome{ReportOutcome::Status::Completed, QString(), report.pageCount()};
    });
}

} // namespace ReportPdf
