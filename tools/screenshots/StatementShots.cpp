// Check My Statement on the statements of tests/statement/files: 2025 of a
// loan of 450,000 at 6.09% (5.84% from June) with an offset account, whose
// bank charged March at 6.34% and left the offset out of October.
#include "StatementShots.h"

#include "loanui/Tfrmstatementcheck.h"
#include "loanui/Tfrmstatementcolumns.h"
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportLogos.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportRun.h"
#include "statement/ColumnGuess.h"

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The path is fixed from DAWNPATH_SOURCE_DIR at compile time, so the statements are read from the
// source tree.
QString statementFile(const char* name) {
    return QStringLiteral(DAWNPATH_SOURCE_DIR "/tests/statement/files/") + QLatin1String(name);
}

// Finds the line edit by object name anywhere under the window.
void setBox(QWidget& window, const char* name, const QString& text) {
    window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

} // namespace

namespace StatementShots {

// One window gives three images: empty; after both statements are loaded and checked; and its
// report in a whole-page preview built from the window's own report content.
void check(ShotContext& context) {
    Tfrmstatementcheck window(context.services());
    window.show();
    // Saved before any input, to show the window's starting state.
    context.save(&window, QStringLiteral("statement-check-empty"));

    window.takeStatement(StatementAccount::Loan, statementFile("loan-2025.csv"));
    window.takeStatement(StatementAccount::Offset, statementFile("offset-2025.csv"));
    setBox(window, "edrate", QStringLiteral("6.09"));
    auto* rates = window.findChild<QTableWidget*>(QStringLiteral("gridrates"));
    // The first row of the rate table: the date of a change and the new rate.
    rates->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1/6/2025")));
    rates->setItem(0, 1, new QTableWidgetItem(QStringLiteral("5.84")));
    setBox(window, "edfrom", QStringLiteral("1/1/2025"));
    // The check runs only when the button is clicked, after every input above has been set.
    window.findChild<QPushButton*>(QStringLiteral("pbcheck"))->click();
    context.save(&window, QStringLiteral("statement-check"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    PageFrameContent frameContent;
    frameContent.title = StatementCheckReport::title();
    frameContent.dateText = context.services().regional.shortDate(context.services().clock.today());
    frameContent.builtInLogo = ReportLogos::builtIn();
    frameContent.columns = StatementCheckReport::columns();
    PageFrame frame(frameContent);
    RecordingCanvas canvas;
    // Taken after the check, so the report shows the check's results.
    const StatementCheckReport::Content content = window.reportContent();
    runReport(canvas, frame,
              [&](ReportCanvas& page) { StatementCheckReport::printBody(page, content); });
    ReportPreviewDialog preview(canvas.takeReport(), printer, context.services().reportPrompts,
                                context.services().messages, QString(), nullptr,
                                ReportSetup::PreviewZoom::WholePage);
    preview.show();
    context.save(&preview, QStringLiteral("report-preview-statement-check"));
}

void columns(ShotContext& context) {
    // A short export held in memory: a heading row, then four rows of date, description, amount,
    // balance and DR.
    const QByteArray bytes = "Account 062000 12345678,,,,\r\n"
                             "31/01/2025,INTEREST CHARGED,-2211.54,-449311.54,DR\r\n"
                             "15/02/2025,REPAYMENT THANK YOU,2900.00,-446411.54,DR\r\n"
                             "28/02/2025,INTEREST CHARGED,-1973.76,-448385.30,DR\r\n"
                             "15/03/2025,REPAYMENT THANK YOU,2900.00,-445485.30,DR\r\n";
    const CsvPreview preview = previewCsv(bytes, 12);
    // The column step gets both the preview and the columns guessed from it, so the image shows
    // the guess made on these rows.
    Tfrmstatementcolumns step(context.services(), QStringLiteral("home-loan-export.csv"), preview,
                              guessColumns(preview), QString(), QString());
    step.show();
    context.save(&step, QStringLiteral("statement-columns"));
}

} // namespace StatementShots
