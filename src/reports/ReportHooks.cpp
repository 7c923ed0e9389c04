#include "reports/ReportHooks.h"

#include "loan/ScheduleModel.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "reports/Tprintamortisationreport.h"
#include "reports/Tprinteasybudgetsummary.h"
#include "wizard/Tfrmmain.h"

#include <QChartView>

namespace ReportHooks {

void openBudgetReport(Services& services, const BudgetSheet& sheet, const BudgetDetails& details,
                      const QString& nameLine, const ReportChart& summaryChart, QWidget* parent,
                      const ReportPrompts& prompts) {
    Tprinteasybudgetsummary dialog(services, sheet, details, nameLine, summaryChart, parent);
    dialog.setPrompts(prompts);
    dialog.exec();
}

void openBudgetReport(Services& services, Tfrmmain& wizard, const ReportPrompts& prompts) {
    openBudgetReport(services, wizard.sheet(), wizard.details(), wizard.nameLine(),
                     ReportChart::fromWidget(wizard.summaryChart()), &wizard, prompts);
}

void openAmortisationReport(Services& services, const QAbstractItemModel& schedule,
                            const QDate& firstPaymentDate, const ReportChart& loanChart,
                            QWidget* parent, const ReportPrompts& prompts) {
    Tprintamortisationreport dialog(services, schedule, firstPaymentDate, loanChart, parent);
    dialog.setPrompts(prompts);
    dialog.exec();
}

void openAmortisationReport(Services& services, Tfrmmortgageamortisation& loanReport,
                            const ReportPrompts& prompts) {
    openAmortisationReport(services, *loanReport.scheduleModel(), loanReport.firstPaymentDate(),
                           ReportChart::fromWidget(loanReport.chartView()), &loanReport, prompts);
}

} // namespace ReportHooks
