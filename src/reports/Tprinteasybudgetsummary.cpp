/*
 * Prints the budget summary through ReportDialog, with a summary-graph checkbox at (90, 44). The
 * sheet and details are held by reference, so the columns and the body read them only when the
 * base asks, and the figures printed are the ones current then. The job name adds whose budget it
 * is to the title.
 */
#include "reports/Tprinteasybudgetsummary.h"

#include "budget/BudgetDetails.h"
#include "common/Services.h"
#include "reports/BudgetReport.h"

Tprinteasybudgetsummary::Tprinteasybudgetsummary(Services& services, const BudgetSheet& sheet,
                                                 const BudgetDetails& details,
                                                 const QString& nameLine,
                                                 const ReportChart& summaryChart, QWidget* parent)
    : ReportDialog(services,
                   {.caption = tr("Print Budget Summary Report"),
                    .graphPosition = QPoint(90, 44),
                    .graphCaption = tr("Print Summary Graph on Report ?")},
                   parent),
      m_sheet(sheet), m_details(details), m_nameLine(nameLine), m_chart(summaryChart) {
    setObjectName(QStringLiteral("printeasybudgetsummary"));
}

QString Tprinteasybudgetsummary::reportTitle() const {
    return BudgetReport::title();
}

QString Tprinteasybudgetsummary::jobName() const {
    // The family name tells one household's report from another's in the
    // queue; the first name where there is none.
    QString whose = m_details.lastName.trimmed();
    if (whose.isEmpty()) {
        whose = m_details.firstName.trimmed();
    }
    // Example: a blank last name and a first name of " Ann " give the title, then " – Ann". When
    // both names are blank, the title stands alone.
    return whose.isEmpty() ? reportTitle() : reportTitle() + QStringLiteral(" – ") + whose;
}

ColumnSet Tprinteasybudgetsummary::reportColumns() const {
    // The columns depend on the details, so they are worked out again on each call rather than
    // stored.
    return BudgetReport::columns(m_details);
}

ReportBody Tprinteasybudgetsummary::reportBody() {
    return [this](ReportCanvas& canvas) {
        BudgetReport::printBody(canvas, m_sheet, m_details, services().regional);
    };
}
