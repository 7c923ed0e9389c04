#pragma once

#include "reports/AmortisationReport.h"
#include "reports/ReportDialog.h"

#include <QDate>

class QAbstractItemModel;

// "Print Amortisation Report": prints the rows of the Loan Report window's
// schedule as they stand when OK is pressed.
class Tprintamortisationreport : public ReportDialog {
    Q_OBJECT
public:
    // `schedule` is the grid's model (opening row first, grand total last);
    // it must outlive the dialog.
    // `columns` are those of the schedule's rows: the payments by default,
    // or the lender's events (AmortisationReport::lenderColumns()).
    Tprintamortisationreport(Services& services, const QAbstractItemModel& schedule,
                             const QDate& firstPaymentDate, const ReportChart& loanChart,
                             QWidget* parent = nullptr,
                             ColumnSet columns = AmortisationReport::columns());

protected:
    QString reportTitle() const override;
    ColumnSet reportColumns() const override;
    ReportChart reportChart() const override { return m_chart; }
    ReportBody reportBody() override;
    QString clientLine() const override { return QString(); }

private:
    const QAbstractItemModel& m_schedule;
    QDate m_firstPaymentDate;
    ReportChart m_chart;
    ColumnSet m_columns;
};
