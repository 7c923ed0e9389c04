#pragma once

#include <cmath>
#include <limits>

// The annuity formulas, evaluated in double from single-precision figures.
namespace LoanMath {

// A result stored in single precision. Beyond the float range it becomes an
// infinity explicitly (the plain conversion would be undefined there), so a
// run that grows without bound is caught by its limit check afterwards.
inline float single(double value) {
    constexpr double max = std::numeric_limits<float>::max();
    if (value > max || value < -max) {
        // Values that round to the largest float still do so.
        const double halfUlp = 0x1p103; // half the spacing of floats at their top
        if (std::fabs(value) < max + halfUlp) {
            return static_cast<float>(value < 0 ? -max : max);
        }
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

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
