/*
 * Writes real reports to PDF and reads them back with the poppler command-line tools, pdftotext
 * for the text and pdfinfo for the page size. The budget and amortisation reports run their own
 * bodies inside a PageFrame through ReportPdf::write; a recorded report is written through
 * ReportPdf::writeRecorded with page ranges in either orientation; and PrintJob::send is tried on
 * a printer that cannot open its file. Failed runs must leave no new file and an earlier file
 * untouched, and say why in the outcome message.
 */
#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "common/RegionalSettings.h"
#include "reports/AmortisationReport.h"
#include "reports/BudgetReport.h"
#include "reports/PageFrame.h"
#include "reports/PrintJob.h"
#include "reports/RecordedReport.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportLogos.h"
#include "reports/ReportPdf.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text of a PDF as poppler reads it, pages separated by form feeds.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    // -layout keeps the page layout, and "-" sends the text to standard output instead of to a
    // file.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A missing tool, a 60 s timeout or a non-zero exit records a test failure and returns an
    // empty text, so the later checks fail too instead of hanging.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int pageCount(const QString& text) {
    // pdftotext ends each page with a form feed, so counting them gives the number of pages.
    return static_cast<int>(text.count(QChar(u'\f')));
}

ReportChart squareChart() {
    // Fills its rectangle and writes a caption in it, so the chart's presence shows up as text in
    // the PDF.
    return ReportChart{QSizeF(595, 178), [](QPainter& painter, const QRectF& target) {
                           painter.fillRect(target, QColor(255, 255, 221));
                           painter.drawText(target, Qt::AlignCenter,
                                            QStringLiteral("Loan Repayment Projections"));
                       }};
}

// The size of a PDF's first page in points, as poppler reads it ("842 x 595").
QString firstPageSize(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo failed: " << pdfinfo.readAllStandardError().toStdString();
        return {};
    }
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Page size:"))) {
            // Skips the 10-character "Page size:" label and keeps what comes before " pts", the
            // width and height.
            return line.mid(10).trimmed().section(QStringLiteral(" pts"), 0, 0);
        }
    }
    return {};
}

class PdfOutputTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The expected texts assume this locale's day-first short dates and dollar amounts.
    const RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
};

TEST_F(PdfOutputTest, TheBudgetReportIsAValidPdfWithItsTexts) {
    BudgetSheet sheet;
    BudgetDetails details;
    details.firstName = QStringLiteral("Ann");
    details.payFrequency = QStringLiteral("Fortnightly");
    details.payPerPeriod = QStringLiteral("2000");
    // Seventy expense items in seven categories, Category 0 to Category 6, run the body onto a
    // second page; pay of 2000 fortnightly is 2000 × 26 = $52,000.00 a year.
    for (int i = 0; i < 70; ++i) {
        sheet.section(SectionId::Expense)
            .place({QStringLiteral("Category %1").arg(i / 10), QStringLiteral("item %1").arg(i),
                    QStringLiteral("10"), QStringLiteral("Weekly")});
    }
    PageFrameContent content;
    content.title = BudgetReport::title();
    content.clientLine = QStringLiteral("For: Ann");
    content.dateText = regional.shortDate(QDate(2026, 12, 16));
    content.builtInLogo = ReportLogos::builtIn();
    content.columns = BudgetReport::columns(details);
    PageFrame frame(content);
    const QString path = dir.filePath(QStringLiteral("budget.pdf"));
    const ReportOutcome outcome =
        ReportPdf::write(path, QPageSize(QPageSize::A4), frame, [&](ReportCanvas& canvas) {
            BudgetReport::printBody(canvas, sheet, details, regional);
        });
    ASSERT_TRUE(outcome.completed()) << outcome.message.toStdString();
    EXPECT_FALSE(ReportLogos::builtIn().isNull());

    const QString text = pdfText(path);
    // The page count the run reports must match the pages in the written file.
    EXPECT_EQ(pageCount(text), outcome.pages);
    EXPECT_EQ(outcome.pages, 2);
    for (const char* expected : {"Budget Summary Report", "For: Ann", "Page: 1", "Page: 2",
                                 "16/12/2026", "Per Annum", "Fortnightly", "ANN'S INCOME",
                                 "$52,000.00", "Category 6", "Budget Surplus", "End of Report"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // The closing text appears once, on the last page only.
    EXPECT_EQ(text.count(QStringLiteral("End of Report")), 1);
}

TEST_F(PdfOutputTest, TheAmortisationReportIsAValidPdfAndAFailedRunLeavesNoFile) {
    AmortisationReport::ScheduleRows rows;
    const QDate first(2001, 3, 1);
    // An opening row holding only the balance, then 120 monthly rows and a grand total: 122 rows
    // filling three pages.
    rows << QStringList{regional.shortDate(first), "", "", "", "", "", "$100,000.00"};
    for (int k = 1; k <= 120; ++k) {
        rows << QStringList{regional.shortDate(first.addMonths(k - 1)),
                            QString::number(k),
                            "$1,000.00",
                            "$0.00",
                            "$800.00",
                            "$200.00",
                            "$99,000.00"};
    }
    rows << QStringList{"Grand Total", "", "$120,000.00", "$0.00", "$100,000.00", "$20,000.00", ""};
    PageFrameContent content;
    content.title = AmortisationReport::title();
    content.dateText = regional.shortDate(QDate(2026, 12, 16));
    content.builtInLogo = ReportLogos::builtIn();
    content.chart = squareChart();
    content.columns = AmortisationReport::columns();
    PageFrame frame(content);
    const QString path = dir.filePath(QStringLiteral("amortisation.pdf"));
    const auto body = [&](ReportCanvas& canvas) {
        AmortisationReport::printBody(canvas, rows, first, false, regional);
    };
    const ReportOutcome outcome = ReportPdf::write(path, QPageSize(QPageSize::A4), frame, body);
    ASSERT_TRUE(outcome.completed()) << outcome.message.toStdString();
    const QString text = pdfText(path);
    EXPECT_EQ(pageCount(text), 3);
    for (const char* expected : {"Amortisation Report", "Loan Repayment Projections", "Principal",
                                 "$99,000.00", "Grand Total", "Page: 3", "End of Report"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // The chart's caption appears once, since the chart is drawn on the first page only.
    EXPECT_EQ(text.count(QStringLiteral("Loan Repayment Projections")), 1);

    // A run that fails keeps the file written before, untouched.
    rows[5][0] = QStringLiteral("not a date");
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    const ReportOutcome failed =
        ReportPdf::write(path, QPageSize(QPageSize::A4), frame, [&](ReportCanvas& canvas) {
            AmortisationReport::printBody(canvas, rows, first, true, regional);
        });
    EXPECT_EQ(failed.status, ReportOutcome::Status::Failed);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), old);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.pdf"))));
    ReportPdf::write(dir.filePath(QStringLiteral("other.pdf")), QPageSize(QPageSize::A4), frame,
                     [&](ReportCanvas& canvas) {
                         AmortisationReport::printBody(canvas, rows, first, true, regional);
                     });
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.pdf"))));

    // A path inside a folder that does not exist fails, with a message that starts by naming the
    // file problem.
    const ReportOutcome unwritable =
        ReportPdf::write(dir.filePath(QStringLiteral("missing/folder/x.pdf")),
                         QPageSize(QPageSize::A4), frame, body);
    EXPECT_EQ(unwritable.status, ReportOutcome::Status::Failed);
    EXPECT_TRUE(unwritable.message.startsWith(QStringLiteral("Cannot write the file")));
}

// writeRecorded writes pages already recorded, on their recorded paper, 21 × 29.7 cm giving 595 ×
// 842 points and its landscape turn 842 × 595, keeping only the pages in the ranges; an empty
// range string means every page.
TEST_F(PdfOutputTest,
       ARecordedReportIsWrittenOnItsPaperInEitherOrientationAndOnlyThePagesAskedFor) {
    PageFrameContent content;
    content.title = AmortisationReport::title();
    content.dateText = regional.shortDate(QDate(2026, 12, 16));
    content.columns = AmortisationReport::columns();
    struct Case {
        const char* name;
        QSizeF paper;
        QString ranges; // empty: every page
        QString pointSize;
        QStringList pagesPrinted;
    };
    const Case cases[] = {
        {"portrait, every page", QSizeF(21.0, 29.7), "", "595 x 842", {"1", "2", "3", "4"}},
        {"landscape, pages 2 to 3", QSizeF(29.7, 21.0), "2-3", "842 x 595", {"2", "3"}},
        {"portrait, pages 1 and 4", QSizeF(21.0, 29.7), "1,4", "595 x 842", {"1", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(c.paper);
        PageFrame frame(content);
        ASSERT_TRUE(runReport(canvas, frame, [](ReportCanvas& page) {
                        // Prints rows until it is on page 4 with at most five lines left; since a
                        // break comes at fewer than four, the report ends with exactly four pages,
                        // as asserted below.
                        while (page.pageNumber() < 4 || page.linesLeft() > 5) {
                            page.printCell(QStringLiteral("row"));
                            page.advance();
                            if (page.linesLeft() < 4) {
                                page.newPage();
                            }
                        }
                    }).completed());
        ASSERT_EQ(canvas.report().pageCount(), 4);
        const QString path = dir.filePath(QStringLiteral("pages.pdf"));
        const ReportOutcome outcome =
            ReportPdf::writeRecorded(path, canvas.report(), QPageRanges::fromString(c.ranges));
        ASSERT_TRUE(outcome.completed()) << outcome.message.toStdString();
        EXPECT_EQ(firstPageSize(path), c.pointSize);
        const QString text = pdfText(path);
        EXPECT_EQ(pageCount(text), c.pagesPrinted.size());
        // Each page carries its "Page: N" header, so its presence in the text shows which pages
        // were written.
        for (int page = 1; page <= 4; ++page) {
            EXPECT_EQ(text.contains(QStringLiteral("Page: %1").arg(page)),
                      c.pagesPrinted.contains(QString::number(page)))
                << page;
        }
    }

    // Pages the report does not have: nothing is written, and the message says why.
    RecordingCanvas canvas;
    PageFrame frame(content);
    // An empty body gives a one-page report.
    ASSERT_TRUE(runReport(canvas, frame, [](ReportCanvas&) {}).completed());
    const QString path = dir.filePath(QStringLiteral("none.pdf"));
    const ReportOutcome outcome = ReportPdf::writeRecorded(
        path, canvas.report(), QPageRanges::fromString(QStringLiteral("9-12")));
    // Ranges that miss every page fail without creating a file, and the message names the ranges
    // asked for and the page count.
    EXPECT_EQ(outcome.status, ReportOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, QStringLiteral("Nothing was printed: the pages asked for (9-12) "
                                              "are not in the report, which has 1 page."));
    EXPECT_FALSE(QFile::exists(path));
}

// An empty recorded report is sent to a printer whose output folder is missing; the outcome is
// Failed with a message, and the printer's document name is still set from the title passed in.
TEST_F(PdfOutputTest, APrinterThatCannotTakeTheJobIsToldAsNotPrinted) {
    RecordingCanvas canvas;
    canvas.beginReport();
    canvas.endReport();
    // Qt's own printing to a file it cannot open: its painter does not begin.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/report.pdf")));
    const ReportOutcome outcome =
        PrintJob::send(canvas.report(), printer, QStringLiteral("Amortisation Report"));
    EXPECT_EQ(outcome.status, ReportOutcome::Status::Failed);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_EQ(printer.docName(), QStringLiteral("Amortisation Report"));
}

} // namespace
