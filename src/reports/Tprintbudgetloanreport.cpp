/*
 * Prints the budget-and-loan figures through ReportDialog, with no graph option. The content is
 * copied when the dialog is built, so later changes in the window do not reach the printout. The
 * name line is handed to the base as the client line.
 */
#include "reports/Tprintbudgetloanreport.h"

#include "common/Services.h"

Tprintbudgetloanreport::Tprintbudgetloanreport(Services& services,
                                               const BudgetLoanReport::Content& content,
                                               const QString& nameLine, QWidget* parent)
    : ReportDialog(services, {.caption = tr("Print Budget and Loan Report"), .graphOption = false},
                   parent),
      m_content(content), m_nameLine(nameLine) {
    setObjectName(QStringLiteral("printbudgetloanreport"));
}

QString Tprintbudgetloanreport::reportTitle() const {
    return BudgetLoanReport::title();
}

ColumnSet Tprintbudgetloanreport::reportColumns() const {
    return BudgetLoanReport::columns();
}

ReportBody Tprintbudgetloanreport::reportBody() {
    return [this](ReportCanvas& canvas) {
        BudgetLoanReport::printBody(canvas, m_content, services().regional);
    };
}
