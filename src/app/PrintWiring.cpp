/*
 * Connects each window's print action to the matching ReportHooks call. The lambdas capture
 * services, memory and the wizard by reference, so those must outlive the windows. The window
 * arrives as the action's argument, and it also becomes the print dialog's parent.
 */
#include "app/PrintWiring.h"

#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/Tfrmstatementcheck.h"
#include "reports/BudgetLoanReport.h"
#include "reports/ReportHooks.h"
#include "ui/ScheduleModel.h"
#include "wizard/Tfrmmain.h"

#include <QChartView>

namespace PrintWiring {

void wireBudgetReport(Services& services, ReportMemory& memory, Tfrmmain& wizard) {
    // Sheet, details, name line and chart are read when Print is pressed, so the report follows
    // the wizard's current state, not its state at wiring time.
    wizard.setPrintReportHandler([&services, &memory, &wizard] {
        ReportHooks::openBudgetReport(services, memory, wizard.sheet(), wizard.details(),
                                      wizard.nameLine(),
                                      ReportChart::fromWidget(wizard.summaryChart()), &wizard);
    });
}

void wireAmortisationReport(Services& services, ReportMemory& memory,
                            Tfrmmortgageamortisation& loanReport) {
    // Rows, first payment date and the lender-events flag come from the window as it stands at
    // each press.
    loanReport.setPrintAction([&services, &memory](Tfrmmortgageamortisation& window) {
        ReportHooks::openAmortisationReport(
            services, memory, window.shownRows(), window.firstPaymentDate(),
            ReportChart::fromWidget(window.chartView()), &window, window.showsLenderEvents());
    });
}

void wireBudgetLoanReport(Services& services, ReportMemory& memory, const Tfrmmain& wizard,
                          Tfrmbudgetloan& budgetLoan) {
    budgetLoan.setPrintAction([&services, &memory, &wizard](Tfrmbudgetloan& window) {
        // Loan, inclusion flag, figures and uncovered rows are gathered fresh on every press into
        // one content value.
        const BudgetLoanReport::Content content{window.loan(), window.includesLoan(),
                                                window.figures(), window.uncoveredRows()};
        ReportHooks::openBudgetLoanReport(services, memory, content, wizard.nameLine(), &window);
    });
}

void wireStatementCheckReport(Services& services, ReportMemory& memory,
                              Tfrmstatementcheck& statementCheck) {
    statementCheck.setPrintAction([&services, &memory](Tfrmstatementcheck& window) {
        // The chart is taken from the window's chart view at the moment of printing.
        ReportHooks::openStatementCheckReport(services, memory, window.reportContent(),
                                              ReportChart::fromWidget(window.chartView()), &window);
    });
}

} // namespace PrintWiring
