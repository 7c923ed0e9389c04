#pragma once

#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageadditional.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/Tfrmmortgagecalculator.h"

#include <memory>

struct ReportMemory;
struct Services;
class Tfrmmain;
class Tfrmstatementcheck;

// The loan windows, made together when Loan Analysis first opens (most runs
// never open it) and kept with what they show until the program ends. Check
// My Statement is made when the calculator first opens it.
class LoanWindows {
public:
    // `services`, `reportMemory` and `wizard` must outlive the windows.
    LoanWindows(Services& services, ReportMemory& reportMemory, const Tfrmmain& wizard);
    ~LoanWindows();
    LoanWindows(const LoanWindows&) = delete;
    LoanWindows& operator=(const LoanWindows&) = delete;

    // Loan Analysis: the calculator, modal.
    void openCalculator();

private:
    void openStatementCheck();

    Services& m_services;
    ReportMemory& m_reportMemory;
    Tfrmmortgagecalculator m_calculator;
    Tfrmmortgageadditional m_additional;
    Tfrmmortgageamortisation m_amortisation;
    Tfrmbudgetloan m_budgetLoan;
    std::unique_ptr<Tfrmstatementcheck> m_statementCheck;
};
