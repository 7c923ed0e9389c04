#pragma once

#include "reports/BudgetLoanReport.h"
#include "reports/ReportDialog.h"

// "Print Budget and Loan Report": prints the Budget and Loan window's figures
// and the rate table as they stood when Print was pressed.
class Tprintbudgetloanreport : public ReportDialog {
    Q_OBJECT
public:
    // `nameLine` is the wizard's name line, the client line.
    Tprintbudgetloanreport(Services& services, const BudgetLoanReport::Content& content,
                           const QString& nameLine, QWidget* parent = nullptr);

protected:
    QString reportTitle() const override;
    ColumnSet reportColumns() const override;
    ReportChart reportChart() const override { return ReportChart(); }
    ReportBody reportBody() override;
    QString clientLine() const override { return m_nameLine; }

private:
    BudgetLoanReport::Content m_content;
    QString m_nameLine;
};
