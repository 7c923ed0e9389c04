#include "loan/lender/ScheduledRepayment.h"

#include "loan/lender/PowerProduct.h"

#include <algorithm>
#include <cmath>

namespace ScheduledRepayment {

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

// Annual rate per cent to a monthly, fortnightly or weekly fraction, over
// thousandths of a per cent: i = rate / (100'000 × periods a year).
constexpr std::int64_t kThousandthsPerUnit = 100'000;

// A rounding boundary t / s: j·u for the upward roundings, j + ½ for the
// nearest cent.
struct Boundary {
    i128 t = 0;
    i128 s = 1;
};

struct AnnuityTerms {
    std::int64_t balance;
    std::int64_t a; // rate numerator
    std::int64_t b; // rate denominator
    std::int64_t n;

    // The sign of M − t/s, exactly. M ≤ t/s holds when
    // t·b·b^n ≤ (t·b − s·B·a)·(a + b)^n, which needs whole numbers only.
    int signAgainst(const Boundary& boundary) const {
        if (boundary.t <= 0) {
            return 1;
        }
        const i128 tb = boundary.t * b;
        const i128 c = tb - boundary.s * i128(balance) * a;
        if (c <= 0) {
            return 1; // t/s is not even one period's interest
        }
        PowerProduct left(static_cast<u128>(tb));
        left.multiplyByPower(static_cast<std::uint32_t>(b), n);
        PowerProduct right(static_cast<u128>(c));
        right.multiplyByPower(static_cast<std::uint32_t>(a + b), n);
        return compare(left, right);
    }
};

u128 ceilQuotient(u128 numerator, u128 denominator) {
    return (numerator + denominator - 1) / denominator;
}

} // namespace

std::int64_t roundQuotient(u128 numerator, u128 denominator, RepaymentRounding rounding) {
    switch (rounding) {
    case RepaymentRounding::CentUp:
        return static_cast<std::int64_t>(ceilQuotient(numerator, denominator));
    case RepaymentRounding::DollarUp:
        return static_cast<std::int64_t>(ceilQuotient(numerator, denominator * 100) * 100);
    case RepaymentRounding::NearestCent:
        break;
    }
    return static_cast<std::int64_t>((2 * numerator + denominator) / (2 * denominator));
}

std::int64_t annuity(std::int64_t balance, std::int64_t rateNumerator, std::int64_t rateDenominator,
                     std::int64_t periods, RepaymentRounding rounding) {
    const std::int64_t n = std::max<std::int64_t>(periods, 1);
    if (balance <= 0) {
        return 0;
    }
    if (rateNumerator == 0) {
        return roundQuotient(u128(balance), u128(n), rounding);
    }
    const AnnuityTerms terms{balance, rateNumerator, rateDenominator, n};

    // 1 − (1 + i)^−n through expm1 and log1p, which keep their precision for
    // the small rates where the plain form cancels.
    const long double i = static_cast<long double>(rateNumerator) / rateDenominator;
    const long double estimate = static_cast<long double>(balance) * i /
                                 -std::expm1(-static_cast<long double>(n) * std::log1p(i));

    const bool nearest = rounding == RepaymentRounding::NearestCent;
    const std::int64_t unit = rounding == RepaymentRounding::DollarUp ? 100 : 1;
    const auto boundary = [&](std::int64_t j) {
        return nearest ? Boundary{2 * i128(j) + 1, 2} : Boundary{i128(j) * unit, 1};
    };
    const auto boundaryValue = [&](std::int64_t j) {
        return nearest ? static_cast<long double>(j) + 0.5L : static_cast<long double>(j * unit);
    };
    // The result j lies between the boundaries j − 1 and j: above the lower
    // and at most the upper for the upward roundings, at least the lower and
    // below the upper for the nearest cent.
    std::int64_t j = nearest ? static_cast<std::int64_t>(std::floor(estimate + 0.5L))
                             : static_cast<std::int64_t>(std::ceil(estimate / unit));
    // The estimate's error is a few units in the last place of long double
    // (about 1e-18 of the value); this margin is a million times that.
    const long double margin = estimate * 1e-12L + 1e-9L;
    if (estimate - boundaryValue(j - 1) > margin && boundaryValue(j) - estimate > margin) {
        return nearest ? j : j * unit;
    }
    if (nearest) {
        while (terms.signAgainst(boundary(j)) >= 0) {
            ++j;
        }
        while (terms.signAgainst(boundary(j - 1)) < 0) {
            --j;
        }
        return j;
    }
    while (terms.signAgainst(boundary(j)) > 0) {
        ++j;
    }
    while (terms.signAgainst(boundary(j - 1)) <= 0) {
        --j;
    }
    return j * unit;
}

std::int64_t forMonths(std::int64_t balance, std::int32_t rate, std::int64_t months,
                       LenderFrequency frequency, RepaymentMethod method,
                       RepaymentRounding rounding) {
    const std::int64_t n = std::max<std::int64_t>(months, 1);
    const std::int64_t monthlyDenominator = kThousandthsPerUnit * 12;
    if (frequency == LenderFrequency::Monthly) {
        return annuity(balance, rate, monthlyDenominator, n, rounding);
    }
    const bool weekly = frequency == LenderFrequency::Weekly;
    const std::int64_t perYear = weekly ? 52 : 26;
    switch (method) {
    case RepaymentMethod::SplitMonthly: {
        const std::int64_t monthly = annuity(balance, rate, monthlyDenominator, n, rounding);
        const std::int64_t parts = weekly ? 4 : 2;
        // A split is rounded up: to the dollar when dollars are chosen, else to the cent.
        return roundQuotient(u128(monthly), u128(parts),
                             rounding == RepaymentRounding::DollarUp ? RepaymentRounding::DollarUp
                                                                     : RepaymentRounding::CentUp);
    }
    case RepaymentMethod::Annualised: {
        const std::int64_t monthly =
            annuity(balance, rate, monthlyDenominator, n, RepaymentRounding::NearestCent);
        return roundQuotient(u128(monthly) * 12, u128(perYear), rounding);
    }
    case RepaymentMethod::True:
        break;
    }
    const std::int64_t periods = (n * perYear + 11) / 12;
    return annuity(balance, rate, kThousandthsPerUnit * perYear, periods, rounding);
}

} // namespace ScheduledRepayment
