/*
 * Turns reports into PDF by running a painting step against a QPdfWriter that writes into a memory
 * buffer, and only sends the bytes on to their destination once that step reports completion.
 * toFile() chooses how to write from the kind of node at the path: pipes and character devices are
 * written directly, regular or missing files go through a FileReplacement, and anything else is
 * refused. Fresh layouts run through runReport on a PainterCanvas; recorded reports go through
 * paintRecordedReport, whose ReportAbandoned exception is turned into an outcome. fromRecorded()
 * turns such an outcome back into the exception for callers that only want the bytes.
 */
#include "reports/ReportPdf.h"

#include "common/FileKind.h"
#include "common/FileReplacement.h"
#include "reports/PainterCanvas.h"
#include "reports/RecordedReport.h"
#include "reports/ReportAbandoned.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>

namespace ReportPdf {

namespace {

using Paint = std::function<ReportOutcome(QPdfWriter&)>;

QString cannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ReportPdf", "Cannot write the file \"%1\": %2")
        .arg(path, reason);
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
    // QPageSize sizes are given in portrait, so landscape paper is turned first: 29.7 x 21 cm
    // becomes a 210 x 297 mm page with landscape orientation.
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    // Multiplying by 10 turns centimetres into millimetres.
    return QPageLayout(QPageSize(portrait * 10.0, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QPageLayout portraitOf(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Runs `paint` on a PDF writer in memory, so that every byte of the PDF is
// written afterwards with its result checked.
ReportOutcome toMemory(QByteArray& pdf, const QPageLayout& layout, const QString& title,
                       const Paint& paint) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    prepare(writer, layout, title);
    return paint(writer);
}

ReportOutcome into(QIODevice& device, const QString& name, const QPageLayout& layout,
                   const Paint& paint) {
    QByteArray pdf;
    const ReportOutcome outcome = toMemory(pdf, layout, documentTitle(), paint);
    // A run that did not complete writes nothing to the device.
    if (!outcome.completed()) {
        return outcome;
    }
    if (const QString reason = writeAll(device, pdf); !reason.isEmpty()) {
        // The page count is kept even though writing failed.
        return {ReportOutcome::Status::Failed, cannotWrite(name, reason), outcome.pages};
    }
    return outcome;
}

// A file is replaced only by a completed report; a pipe or a character
// device (a terminal, /dev/null) takes the report as it is written, since
// replacing it would put a file where the node stood.
ReportOutcome toFile(const QString& path, const QPageLayout& layout, const Paint& paint) {
    const FileKind::Kind kind = FileKind::of(path);
    // These nodes are written in place; ExistingOnly keeps a node that vanished in the meantime
    // from being replaced by a new regular file, and Unbuffered sends each write straight to it.
    if (kind == FileKind::Kind::Pipe || kind == FileKind::Kind::CharacterDevice) {
        QFile node(path);
        if (!node.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
            return {ReportOutcome::Status::Failed, cannotWrite(path, node.errorString()), 0};
        }
        return into(node, path, layout, paint);
    }
    // Only regular files and missing paths go on to be replaced.
    if (kind != FileKind::Kind::Regular && kind != FileKind::Kind::Missing) {
        return {ReportOutcome::Status::Failed,
                cannotWrite(path, QCoreApplication::translate(
                                      "ReportPdf", "it is %1, not a file, a pipe or a terminal.")
                                      .arg(FileKind::describe(kind))),
                0};
    }
    // The replacement is opened before painting, so a destination that cannot be written fails
    // before a possibly long layout.
    FileReplacement file(path);
    if (const QString reason = file.open(); !reason.isEmpty()) {
        return {ReportOutcome::Status::Failed, cannotWrite(path, reason), 0};
    }
    QByteArray pdf;
    const ReportOutcome outcome = toMemory(pdf, layout, documentTitle(), paint);
    // Returning here leaves the replacement unfinished.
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
    // pageStarted is handed to the canvas, so it is called as the canvas starts pages.
    canvas.setPageStarted(pageStarted);
    return runReport(canvas, frame, body);
}

ReportOutcome paintRecorded(QPdfWriter& writer, const RecordedReport& report,
                            const QPageRanges& pages, const std::function<void(int)>& pageStarted) {
    try {
        paintRecordedReport(report, writer, pages, pageStarted);
    } catch (const ReportAbandoned& abandoned) {
        // The exception tells a cancel from a failure; no pages are counted either way.
        return ReportOutcome{abandoned.cancelled ? ReportOutcome::Status::Cancelled
                                                 : ReportOutcome::Status::Failed,
                             abandoned.message, 0};
    }
    return ReportOutcome{ReportOutcome::Status::Completed, QString(), report.pageCount()};
}

} // namespace

QString documentTitle() {
    return QCoreApplication::translate("ReportPdf", "Fiscora Report");
}

ReportOutcome write(const QString& path, const QPageSize& paper, PageFrame& frame,
                    const ReportBody& body, const std::function<void(int)>& pageStarted) {
    // A fresh layout always starts on portrait paper.
    return toFile(path, portraitOf(paper),
                  [&](QPdfWriter& writer) { return layOut(frame, body, pageStarted, writer); });
}

ReportOutcome writeInto(QIODevice& device, const QString& name, const QPageSize& paper,
                        PageFrame& frame, const ReportBody& body) {
    // No page callback is passed on this path.
    return into(device, name, portraitOf(paper),
                [&](QPdfWriter& writer) { return layOut(frame, body, {}, writer); });
}

ReportOutcome writeRecorded(const QString& path, const RecordedReport& report,
                            const QPageRanges& pages, const std::function<void(int)>& pageStarted) {
    // A recorded report keeps the size and orientation it was laid out with.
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
        // The outcome is turned back into the exception, keeping the cancel flag.
        throw ReportAbandoned{outcome.message, outcome.status == ReportOutcome::Status::Cancelled};
    }
    return pdf;
}

} // namespace ReportPdf
