#include "loan/lender/LenderComparison.h"

#include "common/RegionalSettings.h"
#include "loan/SolveLoan.h"

#include <QLocale>
#include <cmath>

namespace {

int calculatorFrequency(LenderFrequency frequency) {
    switch (frequency) {
    case LenderFrequency::Weekly:
        return 0;
    case LenderFrequency::Fortnightly:
        return 1;
    case LenderFrequency::Monthly:
        break;
    }
    return LoanFrequency::kMonthlyIndex;
}

// A whole count in hundredths or thousandths as the boxes would hold it: "6.125".
QString fixedText(std::int64_t count, int decimals, std::int64_t scale) {
    return QStringLiteral("%1.%2")
        .arg(count / scale)
        .arg(count % scale, decimals, 10, QLatin1Char('0'));
}

// A stored single-precision figure to the cent, a half cent away from zero;
// exact, as a float times 100 is exact in double.
std::int64_t cents(float value) {
    return std::llround(double(value) * 100.0);
}

} // namespace

std::optional<DescribedTotals> describedTotals(const LenderSettings& settings) {
    static const RegionalSettings plain = RegionalSettings::fromLocale(QLocale::c());
    LoanInputs in;
    in.amountText = fixedText(settings.amount, 2, 100);
    in.rateText = fixedText(settings.rate, 3, 1000);
    in.periodText = QString::number(settings.years);
    in.unit = PeriodUnit::Years;
    in.frequencyIndex = calculatorFrequency(settings.frequency);
    // The calculator's date box is the start of the loan; payment 1 falls one period after it.
    in.firstPaymentDate = settings.settlement;
    const SolveOutcome solved = solveLoan(in, LoanTerms(), plain);
    if (!solved.ok()) {
        return std::nullopt;
    }
    const LoanTerms& terms = solved->loan.terms;
    return DescribedTotals{cents(terms.payment), cents(terms.totalInterest), terms.paymentCount,
                           terms.finalPaymentDate};
}
