#include "reports/ReportPdf.h"

#include "common/FileKind.h"
#include "common/FileReplacement.h"
#include "reports/PainterCanvas.h"
#include "reports/RecordedReport.h"
#include "reports/ReportAbandoned.h"

#include <QBuffer>
#include <QFile>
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

using Paint = std::function<ReportOutcome(QPdfWriter&)>;

// Runs `paint` on a PDF writer made in memory, so that every byte of the PDF
// is written afterwards with its result checked.
ReportOutcome inMemory(const QPageSize& paper, const Paint& paint, QByteArray& pdf) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    prepare(writer, paper);
    return paint(writer);
}

ReportOutcome into(QIODevice& device, const QString& name, const QPageSize& paper,
                   const Paint& paint) {
    QByteArray pdf;
    const ReportOutcome outcome = inMemory(paper, paint, pdf);
    if (!outcome.completed()) {
        return outcome;
    }
    if (const QString reason = writeAll(device, pdf); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(name, reason), outcome.pages};
    }
    return outcome;
}

// A file is replaced only by a completed report; a pipe or a character
// device (a terminal, /dev/null) takes the report as it is written, since
// replacing it would put a file where the node stood.
ReportOutcome toFile(const QString& path, const QPageSize& paper, const Paint& paint) {
    const FileKind::Kind kind = FileKind::of(path);
    if (kind == FileKind::Kind::Pipe || kind == FileKind::Kind::CharacterDevice) {
        QFile node(path);
        if (!node.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
            return {ReportOutcome::Status::Failed, cannotWrite(path, node.errorString()), 0};
        }
        return into(node, path, paper, paint);
    }
    if (kind != FileKind::Kind::Regular && kind != FileKind::Kind::Missing) {
        return {ReportOutcome::Status::Failed,
                cannotWrite(path, QStringLiteral("it is %1, not a file, a pipe or a terminal.")
                                      .arg(FileKind::describe(kind))),
                0};
    }
    FileReplacement file(path);
    if (const QString reason = file.open(); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), 0};
    }
    QByteArray pdf;
    const ReportOutcome outcome = inMemory(paper, paint, pdf);
    if (!outcome.completed()) {
        return outcome;
    }
    if (const QString reason = file.finish(pdf); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), outcome.pages};
    }
    return outcome;
}

ReportOutcome layOut(PageFrame& frame, const ReportBody& body,
                     const std::function<void(int)>& pageStarted, QPdfWriter& writer) {
    PainterCanvas canvas(writer);
    canvas.setPageStarted(pageStarted);
    return runReport(canvas, frame, body);
}

} // namespace

QString documentTitle() {
    return QStringLiteral("Fiscora Report");
}

ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted) {
    return toFile(path, paper,
                  [&](QPdfWriter& writer) { return layOut(frame, body, pageStarted, writer); });
}

ReportOutcome writeInto(QIODevice& device, const QString& name, const QPageSize& paper,
                        PageFrame& frame, const ReportBody& body) {
    return into(device, name, paper,
                [&](QPdfWriter& writer) { return layOut(frame, body, {}, writer); });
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
