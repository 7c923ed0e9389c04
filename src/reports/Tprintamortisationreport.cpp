/*
 * Prints the loan schedule through ReportDialog. The base is given a caption, a graph checkbox at
 * (90, 17) and the anniversary option, and asks this class for the title, columns, chart and body.
 * The schedule model is held by reference and read only when the body runs, so the rows printed
 * are the ones the model holds at that moment.
 */
#include "reports/Tprintamortisationreport.h"

#include "common/Services.h"
#include "reports/AmortisationReport.h"

#include <QCheckBox>

Tprintamortisationreport::Tprintamortisationreport(Services& services,
                                                   const QAbstractItemModel& schedule,
                                                   const QDate& firstPaymentDate,
                                                   const ReportChart& loanChart, QWidget* parent,
                                                   ColumnSet columns)
    : ReportDialog(services,
                   {.caption = tr("Print Amortisation Report"),
                    .graphPosition = QPoint(90, 17),
                    .graphCaption = tr("Print Amortisation Graph on Report ?"),
                    .anniversaryOption = true},
                   parent),
      m_schedule(schedule), m_firstPaymentDate(firstPaymentDate), m_chart(loanChart),
      m_columns(std::move(columns)) {
    setObjectName(QStringLiteral("printamortisationreport"));
}

QString Tprintamortisationreport::reportTitle() const {
    return AmortisationReport::title();
}

ColumnSet Tprintamortisationreport::reportColumns() const {
    return m_columns;
}

ReportBody Tprintamortisationreport::reportBody() {
    // The box is read when the body is made and its value is captured, so the lambda never touches
    // the widget when it runs later.
    const bool anniversaries = anniversaryBox()->isChecked();
    return [this, anniversaries](ReportCanvas& canvas) {
        AmortisationReport::printBody(canvas, AmortisationReport::rowsFromModel(m_schedule),
                                      m_firstPaymentDate, anniversaries, services().regional);
    };
}
