#pragma once

struct Services;
class Tfrmbudgetloan;
class Tfrmmain;
class Tfrmmortgageamortisation;
class Tfrmstatementcheck;

// What the windows' "Print Report" buttons do: open the report's print dialog
// on what the window shows. Wired here so that the windows need not know the
// reports.
namespace PrintWiring {

void wireBudgetReport(Services& services, Tfrmmain& wizard);
void wireAmortisationReport(Services& services, Tfrmmortgageamortisation& loanReport);
// The client line is the wizard's name line as it stands when Print is pressed.
void wireBudgetLoanReport(Services& services, const Tfrmmain& wizard, Tfrmbudgetloan& budgetLoan);
void wireStatementCheckReport(Services& services, Tfrmstatementcheck& statementCheck);

} // namespace PrintWiring
