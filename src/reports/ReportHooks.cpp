#include "reports/ReportHooks.h"

#include "reports/Tprintamortisationreport.h"
#include "reports/Tprintbudgetloanreport.h"
#include "reports/Tprinteasybudgetsummary.h"
#include "reports/Tprintstatementcheck.h"

namespace ReportHooks {

void openBudgetReport(Services& services, const BudgetSheet& sheet, const BudgetDetails& details,
                      const QString& nameLine, const ReportChart& summaryChart, QWidget* parent) {
    Tprinteasybudgetsummary dialog(services, sheet, details, nameLine, summaryChart, parent);
    dialog.exec();
}

void openAmortisationReport(Services& services, const QAbstractItemModel& schedule,
                            const QDate& firstPaymentDate, const ReportChart& loanChart,
                            QWidget* parent) {
    Tprintamortisationreport dialog(services, schedule, firstPaymentDate, loanChart, parent);
    dialog.exec();
}

void openBudgetLoanReport(Services& services, const BudgetLoanReport::Content& content,
                          const QString& nameLine, QWidget* parent) {
    Tprintbudgetloanreport dialog(services, content, nameLine, parent);
    dialog.exec();
}

void openStatementCheckReport(Services& services, const StatementCheckReport::Content& content,
                              const ReportChart& differenceChart, QWidget* parent) {
    Tprintstatementcheck dialog(services, content, differenceChart, parent);
    dialog.exec();
}

} // namespace ReportHooks
