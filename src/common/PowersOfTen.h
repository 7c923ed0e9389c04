#pragma once

#include <array>

// 10^0 to 10^19, each exact in long double's 64-bit mantissa.
inline constexpr std::array<long double, 20> kPowersOfTen = [] {
    std::array<long double, 20> powers{};
    long double p = 1;
    for (long double& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();
