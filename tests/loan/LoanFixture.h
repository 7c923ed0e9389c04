#pragma once

#include "common/RegionalSettings.h"
#include "loan/SolveLoan.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

// A calculator with its terms, as the windows hold them.
class LoanFixture : public ::testing::Test {
protected:
    SolveOutcome solve(const char* amount, const char* rate, const char* period,
                       const char* payment, PeriodUnit unit = PeriodUnit::Years,
                       int frequency = LoanFrequency::kMonthlyIndex, bool increasing = true) {
        LoanInputs in;
        in.amountText = QString::fromUtf8(amount);
        in.rateText = QString::fromUtf8(rate);
        in.periodText = QString::fromUtf8(period);
        in.paymentText = QString::fromUtf8(payment);
        in.unit = unit;
        in.frequencyIndex = frequency;
        in.firstPaymentDate = first;
        in.ratesIncreasing = increasing;
        SolveOutcome out = solveLoan(in, terms, regional);
        // The terms as the calculation leaves them stored: the new ones, or
        // those read before a refusal.
        terms = out.ok() ? out->loan.terms : out.error().partlyRead;
        return out;
    }

    // 200,000 at 7.5 per cent over 25 years of monthly payments.
    void solveStandardLoan() { ASSERT_TRUE(solve("200000", "7.5", "25", "").ok()); }
    // 1,000 at 12 per cent over 3 monthly payments.
    void solveSmallLoan() { ASSERT_TRUE(solve("1000", "12", "3", "", PeriodUnit::Payments).ok()); }

    QString money(const char* grouped, bool negative = false) const {
        return regional.currencyForm(QString::fromUtf8(grouped), negative);
    }

    RegionalSettings regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    QDate first{2024, 1, 15};
    LoanTerms terms;
};
