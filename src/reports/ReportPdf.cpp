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

void prepare(QPdfWriter& writer, const QPageLayout& layout, const QString& title) {
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Fiscora - Dawnpath"));
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(layout);
}

// The paper a report was laid out on, in centimetres, as a page layout
// without margins: a page wider than high is the paper turned to landscape.
QPageLayout layoutOf(const QSizeF& paper) {
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait * 10.0, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Runs `paint` on a PDF writer in memory, so that every byte of the PDF is
// written with its result checked.
ReportOutcome toMemory(QByteArray& pdf, const QPageLayout& layout, const QString& title,
                       const std::function<ReportOutcome(QPdfWriter&)>& paint) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    prepare(writer, layout, title);
    return paint(writer);
}

// The file is replaced only by a completed report.
ReportOutcome toFile(const QString& path, const QPageLayout& layout,
                     const std::function<ReportOutcome(QPdfWriter&)>& paint) {
    FileReplacement file(path);
    if (const QString reason = file.open(); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), 0};
    }
    QByteArray pdf;
    const ReportOutcome outcome = toMemory(pdf, layout, documentTitle(), paint);
    if (!outcome.completed()) {
        return outcome;
    }
    if (const QString reason = file.finish(pdf); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), outcome.pages};
    }
    return outcome;
}

ReportOutcome paintRecorded(QPdfWriter& writer, const RecordedReport& report,
                            const QPageRanges& pages, const std::function<void(int)>& pageStarted) {
    try {
        paintRecordedReport(report, writer, pages, pageStarted);
    } catch (const ReportAbandoned& abandoned) {
        return ReportOutcome{abandoned.cancelled ? ReportOutcome::Status::Cancelled
                                                 : ReportOutcome::Status::Failed,
                             abandoned.message, 0};
    }
    return ReportOutcome{ReportOutcome::Status::Completed, QString(), report.pageCount()};
}

} // namespace

QString documentTitle() {
    return QStringLiteral("Fiscora Report");
}

ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted) {
    const QPageLayout layout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return toFile(path, layout, [&](QPdfWriter& writer) {
        PainterCanvas canvas(writer);
        canvas.setPageStarted(pageStarted);
        return runReport(canvas, frame, body);
    });
}

ReportOutcome writeRecorded(const QString& path, const RecordedReport& report,
                            const QPageRanges& pages, const std::function<void(int)>& pageStarted) {
    return toFile(path, layoutOf(report.pageSize), [&](QPdfWriter& writer) {
        return paintRecorded(writer, report, pages, pageStarted);
    });
}

QByteArray fromRecorded(const RecordedReport& report, const QPageRanges& pages,
                        const QString& title, const std::function<void(int)>& pageStarted) {
    QByteArray pdf;
    const ReportOutcome outcome =
        toMemory(pdf, layoutOf(report.pageSize), title, [&](QPdfWriter& writer) {
            return paintRecorded(writer, report, pages, pageStarted);
        });
    if (!outcome.completed()) {
        throw ReportAbandoned{outcome.message, outcome.status == ReportOutcome::Status::Cancelled};
    }
    return pdf;
}

} // namespace ReportPdf
