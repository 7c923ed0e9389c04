#include "app/PrintWiring.h"

#include "loan/ScheduleModel.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "reports/ReportHooks.h"
#include "wizard/Tfrmmain.h"

#include <QChartView>

namespace PrintWiring {

void wireBudgetReport(Services& services, Tfrmmain& wizard) {
    wizard.setPrintReportHandler([&services, &wizard] {
        ReportHooks::openBudgetReport(services, wizard.sheet(), wizard.details(), wizard.nameLine(),
                                      ReportChart::fromWidget(wizard.summaryChart()), &wizard);
    });
}

void wireAmortisationReport(Services& services, Tfrmmortgageamortisation& loanReport) {
    loanReport.setPrintAction([&services](Tfrmmortgageamortisation& window) {
        ReportHooks::openAmortisationReport(services, *window.scheduleModel(),
                                            window.firstPaymentDate(),
                                            ReportChart::fromWidget(window.chartView()), &window);
    });
}

} // namespace PrintWiring
