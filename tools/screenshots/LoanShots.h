#pragma once

#include "ShotContext.h"

// The loan windows, on a calculated loan with features filled in or a budget set against it.
namespace LoanShots {
void calculator(ShotContext& context);
void features(ShotContext& context);
void report(ShotContext& context);
// Budget and Loan, the calculator's rate table marked, and a budget that cannot be read.
void budgetLoan(ShotContext& context);
// The lender's method: the calculator with its settings, a rate change and an
// interest-only year, and the Loan Report of its events.
void lender(ShotContext& context);
} // namespace LoanShots
