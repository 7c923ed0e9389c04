/*
 * Prints the statement check through ReportDialog, with a difference-graph checkbox at (90, 44)
 * and no client line. The content and chart are copied when the dialog is built. The body prints
 * the copied content without regional settings.
 */
#include "reports/Tprintstatementcheck.h"

Tprintstatementcheck::Tprintstatementcheck(Services& services,
                                           const StatementCheckReport::Content& content,
                                           const ReportChart& differenceChart, QWidget* parent)
    : ReportDialog(services,
                   {.caption = tr("Print Statement Check Report"),
                    .graphPosition = QPoint(90, 44),
                    .graphCaption = tr("Print Difference Graph on Report ?")},
                   parent),
      m_content(content), m_chart(differenceChart) {
    setObjectName(QStringLiteral("printstatementcheck"));
}

QString Tprintstatementcheck::reportTitle() const {
    return StatementCheckReport::title();
}

ColumnSet Tprintstatementcheck::reportColumns() const {
    return StatementCheckReport::columns();
}

ReportBody Tprintstatementcheck::reportBody() {
    return [this](ReportCanvas& canvas) { StatementCheckReport::printBody(canvas, m_content); };
}
