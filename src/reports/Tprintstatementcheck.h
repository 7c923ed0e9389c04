#pragma once

#include "reports/ReportDialog.h"
#include "reports/StatementCheckReport.h"

// "Print Statement Check Report": prints the Check My Statement window's
// answer as it stood when Print was pressed, with its chart of the
// differences on the first page.
class Tprintstatementcheck : public ReportDialog {
    Q_OBJECT
public:
    Tprintstatementcheck(Services& services, const StatementCheckReport::Content& content,
                         const ReportChart& differenceChart, QWidget* parent = nullptr);

protected:
    QString reportTitle() const override;
    ColumnSet reportColumns() const override;
    ReportChart reportChart() const override { return m_chart; }
    ReportBody reportBody() override;
    QString clientLine() const override { return QString(); }

private:
    StatementCheckReport::Content m_content;
    ReportChart m_chart;
};
