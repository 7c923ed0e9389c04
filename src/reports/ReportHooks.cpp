/*
 * Opens each report's print dialog modally with the caller's memory, so ticks and set-up carry
 * over from one run to the next. Each function builds its dialog on the stack, attaches the memory
 * and calls exec, returning once the dialog closes. The memory has to outlive the dialog, and it
 * does, since the dialog ends with the call.
 */
#include "reports/ReportHooks.h"

#include "reports/Tprintamortisationreport.h"
#include "reports/Tprintbudgetloanreport.h"
#include "reports/Tprinteasybudgetsummary.h"
#include "reports/Tprintstatementcheck.h"

namespace ReportHooks {

void openBudgetReport(Services& services, ReportMemory& memory, const BudgetSheet& sheet,
                      const BudgetDetails& details, const QString& nameLine,
                      const ReportChart& summaryChart, QWidget* parent) {
    Tprinteasybudgetsummary dialog(services, sheet, details, nameLine, summaryChart, parent);
    dialog.setMemory(memory);
    dialog.exec();
}

void openAmortisationReport(Services& services, ReportMemory& memory,
                            const QAbstractItemModel& schedule, const QDate& firstPaymentDate,
                            const ReportChart& loanChart, QWidget* parent, bool lenderEvents) {
    // lenderEvents picks the lender column set over the plain amortisation columns.
    Tprintamortisationreport dialog(services, schedule, firstPaymentDate, loanChart, parent,
                                    lenderEvents ? AmortisationReport::lenderColumns()
                                                 : AmortisationReport::columns());
    dialog.setMemory(memory);
    dialog.exec();
}

void openBudgetLoanReport(Services& services, ReportMemory& memory,
                          const BudgetLoanReport::Content& content, const QString& nameLine,
                          QWidget* parent) {
    Tprintbudgetloanreport dialog(services, content, nameLine, parent);
    dialog.setMemory(memory);
    dialog.exec();
}

void openStatementCheckReport(Services& services, ReportMemory& memory,
                              const StatementCheckReport::Content& content,
                              const ReportChart& differenceChart, QWidget* parent) {
    Tprintstatementcheck dialog(services, content, differenceChart, parent);
    dialog.setMemory(memory);
    dialog.exec();
}

} // namespace ReportHooks
