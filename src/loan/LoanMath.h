#pragma once

#include <cmath>

// The annuity formulas, evaluated in double from single-precision figures.
namespace LoanMath {

// Payment at the end of each of n periods that repays amount at rate r.
inline double payment(double amount, double r, double n) {
    return r == 0 ? amount / n : amount * r / (1 - std::pow(1 + r, -n));
}

// The amount that n payments at rate r repay.
inline double presentValue(double payment, double r, double n) {
    return r == 0 ? payment * n : payment * (1 - std::pow(1 + r, -n)) / r;
}

// The number of periods (with a fraction) in which payment repays amount at rate r.
inline double periods(double amount, double payment, double r) {
    return r == 0 ? amount / payment : -std::log(1 - r * amount / payment) / std::log(1 + r);
}

} // namespace LoanMath
