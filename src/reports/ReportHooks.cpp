#include "reports/ReportHooks.h"

#include "reports/Tprintamortisationreport.h"
#include "reports/Tprinteasybudgetsummary.h"

namespace ReportHooks {

void openBudgetReport(Services& services, const BudgetSheet& sheet, const BudgetDetails& details,
                      const QString& nameLine, const ReportChart& summaryChart, QWidget* parent,
                      const ReportPrompts& prompts) {
    Tprinteasybudgetsummary dialog(services, sheet, details, nameLine, summaryChart, parent);
    dialog.setPrompts(prompts);
    dialog.exec();
}

void openAmortisationReport(Services& services, const QAbstractItemModel& schedule,
                            const QDate& firstPaymentDate, const ReportChart& loanChart,
                            QWidget* parent, const ReportPrompts& prompts) {
    Tprintamortisationreport dialog(services, schedule, firstPaymentDate, loanChart, parent);
    dialog.setPrompts(prompts);
    dialog.exec();
}

} // namespace ReportHooks
