#pragma once

struct ReportMemory;
struct Services;
class Tfrmbudgetloan;
class Tfrmmain;
class Tfrmmortgageamortisation;
class Tfrmstatementcheck;

// What the windows' "Print Report" buttons do: open the report's print dialog
// on what the window shows, with the choices kept in `memory` (which must
// outlive the windows). Wired here so that the windows need not know the
// reports.
namespace PrintWiring {

void wireBudgetReport(Services& services, ReportMemory& memory, Tfrmmain& wizard);
void wireAmortisationReport(Services& services, ReportMemory& memory,
                            Tfrmmortgageamortisation& loanReport);
// The client line is the wizard's name line as it stands when Print is pressed.
void wireBudgetLoanReport(Services& services, ReportMemory& memory, const Tfrmmain& wizard,
                          Tfrmbudgetloan& budgetLoan);
void wireStatementCheckReport(Services& services, ReportMemory& memory,
                              Tfrmstatementcheck& statementCheck);

} // namespace PrintWiring
