// The print dialogs, and the report set-up, status and preview windows.
#include "ReportShots.h"

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "loan/SolveLoan.h"
#include "reports/BudgetLoanReport.h"
#include "reports/BudgetReport.h"
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportLogos.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportRun.h"
#include "reports/ReportSetupDialog.h"
#include "reports/ReportStatus.h"
#include "reports/Tprintamortisationreport.h"
#include "reports/Tprintbudgetloanreport.h"
#include "reports/Tprinteasybudgetsummary.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPrinter>
#include <QStandardItemModel>

namespace {

// The loan of 200,000 at 7.5 per cent over 25 years against a budget with
// $1,550 to spare a month, as Budget and Loan hands it to its report.
BudgetLoanReport::Content budgetAgainstLoan(const RegionalSettings& regional) {
    // Only the three text fields and the first payment date are set; the other inputs keep
    // LoanInputs' defaults. The solve uses default LoanTerms and the given regional settings.
    LoanInputs inputs;
    inputs.amountText = QStringLiteral("200000");
    inputs.rateText = QStringLiteral("7.5");
    inputs.periodText = QStringLiteral("25");
    inputs.firstPaymentDate = QDate(2024, 1, 15);
    BudgetLoanReport::Content content;
    // "$200,000.00", "7.500%", "25 Years", "Monthly", "$1,477.98".
    content.loan = solveLoan(inputs, LoanTerms(), regional)->loan;
    // The spare money is assessed against the solved loan's terms, so the figures follow the rate
    // and period set above.
    content.figures =
        Affordability::assess(Money::fromTenThousandths(576000000),
                              Money::fromTenThousandths(390000000), content.loan.terms, {});
    // The rows of the solved rate table that the assessed figures do not cover, which the report
    // marks.
    content.uncoveredRows = Affordability::uncoveredRows(content.loan.rateTable, content.figures);
    return content;
}

} // namespace

namespace ReportShots {

// Each print dialog is built over locals declared before it, so those locals are destroyed after
// the dialog. Each dialog is shown, then saved, then the next is built. The budget sheet and
// schedule model start empty.
void printDialogs(ShotContext& context) {
    BudgetSheet sheet;
    BudgetDetails details;
    Tprinteasybudgetsummary budget(context.services(), sheet, details,
                                   QStringLiteral("For: Ann and Bob"), ReportChart());
    // Shown before saving because save grabs the widget and checks its laid-out geometry.
    budget.show();
    context.save(&budget, QStringLiteral("print-budget"));

    QStandardItemModel schedule;
    Tprintamortisationreport amortisation(context.services(), schedule, QDate(2024, 1, 15),
                                          ReportChart());
    amortisation.show();
    context.save(&amortisation, QStringLiteral("print-amortisation"));

    // The report content is built here from the services' own regional settings, so the amounts
    // are formatted as in the other shots.
    Tprintbudgetloanreport budgetLoan(context.services(),
                                      budgetAgainstLoan(context.services().regional),
                                      QStringLiteral("For: Ann and Bob"));
    budgetLoan.show();
    context.save(&budgetLoan, QStringLiteral("print-budget-and-loan"));
}

// Builds the report off screen. A page frame carries the title, client line, today's date, logo
// and columns. runReport draws the body into a RecordingCanvas, and the recording is handed to a
// preview at whole-page zoom.
void budgetLoanPreview(ShotContext& context) {
    // The preview gets this high-resolution, full-page printer along with the recorded pages.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    PageFrameContent content;
    content.title = BudgetLoanReport::title();
    content.clientLine = QStringLiteral("For: Ann and Bob");
    // Today comes from the services' clock and is written as a short date in the regional format.
    content.dateText = context.services().regional.shortDate(context.services().clock.today());
    content.builtInLogo = ReportLogos::builtIn();
    content.columns = BudgetLoanReport::columns();
    PageFrame frame(content);
    RecordingCanvas canvas;
    const BudgetLoanReport::Content figures = budgetAgainstLoan(context.services().regional);
    // The figures are computed once above, so every call of the body callback prints the same
    // content.
    runReport(canvas, frame, [&](ReportCanvas& page) {
        BudgetLoanReport::printBody(page, figures, context.services().regional);
    });
    ReportPreviewDialog preview(canvas.takeReport(), printer, context.services().reportPrompts,
                                context.services().messages, QString(), nullptr,
                                ReportSetup::PreviewZoom::WholePage);
    preview.show();
    context.save(&preview, QStringLiteral("report-preview-budget-and-loan"));
}

// Four kinds of window in turn: the set-up dialog in two states, the status window part way
// through a run, and previews of a short and a long budget report. All of them share one printer.
void runWindows(ShotContext& context) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    ReportSetupDialog setup(printer, context.services().reportPrompts, context.services().messages,
                            QStringLiteral("/home/ann/Budget Summary Report.pdf"));
    setup.show();
    context.save(&setup, QStringLiteral("report-setup"));
    // The paper turned: its orientation shows beside its size.
    setup.findChild<QComboBox*>(QStringLiteral("cborientation"))->setCurrentIndex(1);
    // Saved again without closing, so the second image shows the same dialog after the change.
    context.save(&setup, QStringLiteral("report-setup-landscape"));

    // Built without a parent and moved to page 2 before the grab, then closed so it is not left up
    // during the later shots.
    ReportStatus status(ReportStatus::Mode::Generating, nullptr);
    status.pageStarted(2);
    context.save(&status, QStringLiteral("report-status"));
    status.close();

    // A short budget: Ann is paid monthly, with one weekly and one monthly expense.
    BudgetSheet sheet;
    BudgetDetails details;
    details.firstName = QStringLiteral("Ann");
    details.payFrequency = QStringLiteral("Monthly");
    details.payPerPeriod = QStringLiteral("4200");
    sheet.section(SectionId::Expense).place({"Food", "Groceries", "180", "Weekly"});
    sheet.section(SectionId::Expense).place({"Housing", "Rent", "1600", "Monthly"});
    PageFrameContent content;
    content.title = BudgetReport::title();
    content.clientLine = QStringLiteral("For: Ann");
    content.dateText = context.services().regional.shortDate(context.services().clock.today());
    content.builtInLogo = ReportLogos::builtIn();
    // The columns depend on the details, so they are taken after the details are filled.
    content.columns = BudgetReport::columns(details);
    PageFrame frame(content);
    RecordingCanvas canvas;
    runReport(canvas, frame, [&](ReportCanvas& page) {
        BudgetReport::printBody(page, sheet, details, context.services().regional);
    });
    const RecordedReport report = canvas.takeReport();
    ReportPreviewDialog preview(report, printer, context.services().reportPrompts,
                                context.services().messages, QString());
    preview.show();
    context.save(&preview, QStringLiteral("report-preview"));
    // Closed before the longer report is built, so only one preview is up at a time.
    preview.close();

    // A report of several pages, the whole of its second page in sight.
    for (int entry = 0; entry < 120; ++entry) {
        // 120 entries, six to a category: entries 0 to 5 go in "Category 0" and entries 114 to 119
        // in "Category 19". The two earlier expenses stay in the sheet.
        sheet.section(SectionId::Expense)
            .place({QStringLiteral("Category %1").arg(entry / 6),
                    QStringLiteral("Entry %1").arg(entry), QStringLiteral("25"),
                    QStringLiteral("Monthly")});
    }
    // A fresh canvas but the same frame, so the longer report has the same title, date and columns
    // as the short one.
    RecordingCanvas longer;
    runReport(longer, frame, [&](ReportCanvas& page) {
        BudgetReport::printBody(page, sheet, details, context.services().regional);
    });
    ReportPreviewDialog paged(longer.takeReport(), printer, context.services().reportPrompts,
                              context.services().messages, QString(), nullptr,
                              ReportSetup::PreviewZoom::WholePage);
    paged.show();
    // Next is found by object name. If there is no such button, the image shows the first page.
    if (auto* next = paged.findChild<QAbstractButton*>(QStringLiteral("pbnext"))) {
        next->click();
    }
    context.save(&paged, QStringLiteral("report-preview-page-2"));
}

} // namespace ReportShots
