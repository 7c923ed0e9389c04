#include "reports/Tprintstatementcheck.h"

Tprintstatementcheck::Tprintstatementcheck(Services& services,
                                           const StatementCheckReport::Content& content,
                                           const ReportChart& differenceChart, QWidget* parent)
    : ReportDialog(services,
                   {tr("Print Statement Check Report"), QPoint(90, 44),
                    tr("Print Difference Graph on Report ?"), false},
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
