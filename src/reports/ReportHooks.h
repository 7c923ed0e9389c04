#pragma once

#include "reports/ReportChart.h"

#include <QDate>
#include <QString>

namespace BudgetLoanReport {
struct Content;
}
namespace StatementCheckReport {
struct Content;
}
class BudgetSheet;
class QAbstractItemModel;
class QWidget;
struct BudgetDetails;
struct ReportMemory;
struct Services;

// Where the print actions open the print dialogs: a fresh dialog each time, shown
// modally and discarded when it closes, starting from the choices kept in
// `memory`. Nothing comes back to the caller.
namespace ReportHooks {

// The wizard's "Print Report".
void openBudgetReport(Services& services, ReportMemory& memory, const BudgetSheet& sheet,
                      const BudgetDetails& details, const QString& nameLine,
                      const ReportChart& summaryChart, QWidget* parent);

// The Loan Report window's "Print Report": its payments, or with
// `lenderEvents` the lender's events by date.
void openAmortisationReport(Services& services, ReportMemory& memory,
                            const QAbstractItemModel& schedule, const QDate& firstPaymentDate,
                            const ReportChart& loanChart, QWidget* parent,
                            bool lenderEvents = false);

// The Budget and Loan window's "Print"; `nameLine` is the wizard's.
void openBudgetLoanReport(Services& services, ReportMemory& memory,
                          const BudgetLoanReport::Content& content, const QString& nameLine,
                          QWidget* parent);

// The Check My Statement window's "Print".
void openStatementCheckReport(Services& services, ReportMemory& memory,
                              const StatementCheckReport::Content& content,
                              const ReportChart& differenceChart, QWidget* parent);

} // namespace ReportHooks
