#include "app/LoanWindows.h"

#include "app/PrintWiring.h"
#include "budget/Recalculation.h"
#include "common/Services.h"
#include "loanui/Tfrmstatementcheck.h"
#include "wizard/Tfrmmain.h"

namespace {

// The budget as the Summary page recalculates it, for the loan windows, which
// know nothing of the wizard. An amount that cannot be read stops it as an
// error does: its totals are those of a budget cut short.
Tfrmbudgetloan::Budget budgetForLoan(const Tfrmmain& wizard, const RegionalSettings& regional) {
    const RecalcResult result = recalculate(wizard.sheet(), wizard.details(), regional);
    if (result.status != RecalcStatus::Complete) {
        return {result.message, {}, {}};
    }
    return {QString(), result.totals.totalIncome(), result.totals.totalExpenses()};
}

} // namespace

LoanWindows::LoanWindows(Services& services, ReportMemory& reportMemory, const Tfrmmain& wizard)
    : m_services(services), m_reportMemory(reportMemory), m_calculator(services),
      m_additional(services), m_amortisation(services), m_budgetLoan(services) {
    m_calculator.setLoanWindows(&m_additional, &m_amortisation);
    m_calculator.setBudgetLoan(
        &m_budgetLoan, [&wizard, &services] { return budgetForLoan(wizard, services.regional); });
    m_calculator.setStatementCheckOpener([this] { openStatementCheck(); });
    PrintWiring::wireAmortisationReport(services, reportMemory, m_amortisation);
    PrintWiring::wireBudgetLoanReport(services, reportMemory, wizard, m_budgetLoan);
}

LoanWindows::~LoanWindows() = default;

void LoanWindows::openCalculator() {
    m_calculator.exec();
}

void LoanWindows::openStatementCheck() {
    if (!m_statementCheck) {
        m_statementCheck = std::make_unique<Tfrmstatementcheck>(m_services);
        PrintWiring::wireStatementCheckReport(m_services, m_reportMemory, *m_statementCheck);
    }
    m_statementCheck->exec();
}
