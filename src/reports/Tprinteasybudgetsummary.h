#pragma once

#include "reports/ReportDialog.h"

class BudgetSheet;
struct BudgetDetails;

// "Print Budget Summary Report": prints the budget as it stands in the
// wizard when OK is pressed.
class Tprinteasybudgetsummary : public ReportDialog {
    Q_OBJECT
public:
    // The sheet and details are read at print time and must outlive the
    // dialog; `nameLine` is the summary chart's name line, the client line.
    Tprinteasybudgetsummary(Services& services, const BudgetSheet& sheet,
                            const BudgetDetails& details, const QString& nameLine,
                            const ReportChart& summaryChart, QWidget* parent = nullptr);

    // The title and whose budget it is: "Budget Summary Report – Nguyen".
    QString jobName() const override;

protected:
    QString reportTitle() const override;
    ColumnSet reportColumns() const override;
    ReportChart reportChart() const override { return m_chart; }
    ReportBody reportBody() override;
    QString clientLine() const override { return m_nameLine; }

private:
    const BudgetSheet& m_sheet;
    const BudgetDetails& m_details;
    QString m_nameLine;
    ReportChart m_chart;
};
